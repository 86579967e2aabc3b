/*
 * Scales a picture by going over the pixels of the result and working each one out from the
 * source. ResizeTexture maps a target pixel back to a source position, and Sample turns that
 * position into a colour by taking the nearest pixel, blending neighbours or averaging a block as
 * large as one target pixel.
 */
#include "core/utilities/ui/TextureExtensions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Maths.h"

namespace TessoraCore::Utilities::Extensions::TextureExtensions {

namespace {

// Just the upper bounds are held, so callers must not pass negative coordinates. Doubling a width
// of 4 maps column 7 to 3.5, whose ceiling 4 is brought back to 3.
Color PixelOrEdge(const Texture& source, int x, int y) {
    return source.Pixel(std::min(x, source.Width() - 1), std::min(y, source.Height() - 1));
}

Color Mix(Color from, Color to, float fraction) {
    return from + (to - from) * fraction;
}

Color Interpolate(const Texture& source, Vec2 point) {
    const auto alongRow = [&](int y) {
        return Mix(PixelOrEdge(source, FloorToInt(point.X), y), PixelOrEdge(source, CeilToInt(point.X), y),
                   point.X - std::floor(point.X));
    };
    // Blends along two rows first, then between them. At x = 2.25 a row gives 0.75 of column 2 and
    // 0.25 of column 3; at a whole number both columns are the same and the fraction is 0.
    return Mix(alongRow(FloorToInt(point.Y)), alongRow(CeilToInt(point.Y)), point.Y - std::floor(point.Y));
}

// Partly covered pixels count in full: a block from 0.5 to 2.5 takes in columns 0, 1 and 2. The
// block is cut at the picture's borders, and the sum is divided by the number of pixels that were
// left.
Color Mean(const Texture& source, Rect block) {
    const int right = std::min(CeilToInt(block.Max().X), source.Width());
    const int top = std::min(CeilToInt(block.Max().Y), source.Height());
    Color sum = Color::Clear();
    float count = 0;
    for (int y = std::max(FloorToInt(block.Y), 0); y < top; ++y) {
        for (int x = std::max(FloorToInt(block.X), 0); x < right; ++x) {
            sum = sum + source.Pixel(x, y);
            ++count;
        }
    }
    return sum * (1 / count);
}

Color Sample(const Texture& source, ImageFilterMode filterMode, Vec2 centre, Vec2 pixelSize) {
    switch (filterMode) {
        case ImageFilterMode::Biliner: return Interpolate(source, centre);
        case ImageFilterMode::Average:
            return Mean(source, Rect::Between(centre - pixelSize / 2, centre + pixelSize / 2));
        case ImageFilterMode::Nearest: break;
    }
    return PixelOrEdge(source, RoundToInt(centre.X), RoundToInt(centre.Y));
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Sprite ToSprite(Texture texture) {
    return Sprite(std::make_shared<Texture>(std::move(texture)));
}

Texture ResizeTexture(const Texture& source, ImageFilterMode filterMode, float scale) {
    const Vec2 sourceSize = ToVec2(source.Width(), source.Height());
    Texture resized(RoundToInt(sourceSize.X * scale), RoundToInt(sourceSize.Y * scale));
    const Vec2 size = ToVec2(resized.Width(), resized.Height());
    const auto toSource = [&](Vec2 point) {
        // Divides by the rounded size and not by the scale, so that the result spans the whole
        // source. Ten pixels at 0.33 become 3, and column 1 maps to 3.33.
        return Vec2{sourceSize.X * point.X / size.X, sourceSize.Y * point.Y / size.Y};
    };
    for (int y = 0; y < resized.Height(); ++y) {
        for (int x = 0; x < resized.Width(); ++x) {
            resized.SetPixel(x, y, Sample(source, filterMode, toSource(ToVec2(x, y)), toSource({1, 1})));
        }
    }
    return resized;
}

}  // namespace TessoraCore::Utilities::Extensions::TextureExtensions
