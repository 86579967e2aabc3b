// Showing and scaling a picture that is in memory.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace TessoraCore::Utilities::Extensions::TextureExtensions {

enum class ImageFilterMode { Nearest, Biliner, Average };

/// The whole picture, with its pivot at the centre.
Sprite ToSprite(Texture texture);

Texture ResizeTexture(const Texture& source, ImageFilterMode filterMode, float scale);

}  // namespace TessoraCore::Utilities::Extensions::TextureExtensions
