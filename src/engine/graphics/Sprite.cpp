/*
 * Describes pictures by shared, constant data, so that copies of a sprite are cheap. The index is
 * built from one JSON file and gives named sprites their sizes and other values without opening a
 * picture; `ReadPixels` decodes the file when asked. A sprite over a texture skips the index and
 * holds the pixels itself. The getters go through `Described`, which refuses an empty sprite.
 */
#include "engine/graphics/Sprite.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Global.h"
#include "base/json/Json.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"

// Sprites compare equal when they share one of these. Loading a name twice gives equal sprites,
// while two sprites made separately over one texture differ.
struct Sprite::Data {
    std::string Name;
    Vec2 Size;
    Vec2 Pivot;
    float PixelsPerUnit;
    SpriteBorder Border;
    int Levels = 1;
    std::shared_ptr<const Texture> Pixels;
};

struct Sprite::Index {
    Index() {
        const Json rows = Resources::LoadJson("sprites/index.json");
        for (const auto& [name, row] : rows.items()) {
            const Json& pivot = row.at("Pivot");
            const Json& border = row.at("Border");
            ByName[name]._data = std::make_shared<Data>(Data{
                .Name = name,
                .Size = {row.at("Width"), row.at("Height")},
                .Pivot = {pivot.at(0), pivot.at(1)},
                .PixelsPerUnit = row.at("PixelsPerUnit"),
                .Border = {border.at(0), border.at(1), border.at(2), border.at(3)},
                .Levels = row.at("Levels"),
            });
        }
    }

    // `std::less<>` lets a `std::string_view` be looked up without making a string, and the sorted
    // order gives `LoadFolder` its order by name.
    std::map<std::string, Sprite, std::less<>> ByName;
};

Sprite::Sprite(std::shared_ptr<const Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // A null texture leaves the sprite empty.
    if (!texture) return;
    const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    _data = std::make_shared<Data>(
        Data{.Size = size, .Pivot = pivot, .PixelsPerUnit = pixelsPerUnit, .Pixels = std::move(texture)});
}

Sprite Sprite::Load(std::string_view name) {
    if (Sprite sprite = Find(name)) return sprite;
    throw std::invalid_argument(fmt::format("There is no sprite \"{}\".", name));
}

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = Global<Index>::Get().ByName;
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : found->second;
}

std::vector<Sprite> Sprite::LoadFolder(std::string_view folder) {
    const std::string prefix = std::string(folder) + '/';
    std::vector<Sprite> sprites;
    for (const auto& [name, sprite] : Global<Index>::Get().ByName) {
        // For the folder "table", "table/deck" is taken, but "table/cards/ace" is not, having a
        // further slash after the prefix.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos) sprites.push_back(sprite);
    }
    return sprites;
}

const std::string& Sprite::Name() const {
    return Described().Name;
}

Vec2 Sprite::Size() const {
    return Described().Size;
}

Vec2 Sprite::Pivot() const {
    return Described().Pivot;
}

float Sprite::PixelsPerUnit() const {
    return Described().PixelsPerUnit;
}

SpriteBorder Sprite::Border() const {
    return Described().Border;
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size() / PixelsPerUnit();
    // A sprite of 200 by 100 pixels at 100 per unit, with its pivot in the middle, reaches from
    // (-1, -0.5) to (1, 0.5).
    const Vec2 min = -(size * Pivot());
    return Rect::Between(min, min + size);
}

int Sprite::LevelFor(float magnification) const {
    int level = 0;
    // Each halving of the picture doubles the magnification still needed. With 4 levels, 0.2
    // becomes 0.4 and then 0.8, which ends at level 2: a quarter of the size, still enough for
    // 0.2.
    for (; level + 1 < Described().Levels && magnification <= 0.5f; ++level) magnification *= 2;
    return level;
}

Texture Sprite::ReadPixels(int level) const {
    // A texture has a single level, so `level` is ignored here, and the caller gets a copy of its
    // own.
    if (const Texture* texture = SharedTexture()) return *texture;
    const std::string suffix = level > 0 ? fmt::format("@{}", 1 << level) : "";
    return Texture::Decode(Resources::LoadBytes(fmt::format("sprites/{}{}.png", Name(), suffix)));
}

const Texture* Sprite::SharedTexture() const {
    return Described().Pixels.get();
}

const Sprite::Data& Sprite::Described() const {
    if (!_data) throw EmptyHandle("The sprite is empty.");
    return *_data;
}
