// A picture that can be drawn: one of the app's assets, or a texture made at run time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

class Texture;

/// The rim, in the sprite's pixels, that keeps its size when the sprite is drawn sliced.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

/// A cheap value, by default empty. No file is read until the sprite is first shown.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// By its path below the assets' `sprites/`, without an extension: "table/deck". Throws std::invalid_argument.
    static Sprite Load(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// Those directly in a folder, by name.
    static std::vector<Sprite> LoadFolder(std::string_view folder);

    /// In JSON a sprite is its name, and an empty sprite an empty text.
    std::string ToStored() const { return *this ? Name() : std::string(); }
    static Sprite FromStored(const std::string& name) { return name.empty() ? Sprite() : Load(name); }

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// What `Load` takes; empty for a sprite over a texture.
    const std::string& Name() const;
    /// In pixels.
    Vec2 Size() const;
    /// A fraction of the size, from the bottom left.
    Vec2 Pivot() const;
    float PixelsPerUnit() const;
    SpriteBorder Border() const;
    /// In world units, with the pivot at the origin.
    Rect Bounds() const;

    /// Level 0 has the full size, and each further one half that of the one before. Gives the smallest level that
    /// has `magnification` times the full size or more.
    int LevelFor(float magnification) const;
    /// Reads an asset's file on every call.
    Texture ReadPixels(int level = 0) const;
    /// Null for an asset.
    const Texture* SharedTexture() const;

private:
    struct Data;
    struct Index;

    const Data& Described() const;

    std::shared_ptr<const Data> _data;
};
