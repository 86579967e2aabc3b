// Paints draw lists into an SDL window.
#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sdl.h"
#include "engine/window/TextureCache.h"
#include "engine/window/Viewport.h"

class Painter {
public:
    /// Throws NoDisplay when nothing can draw into the window.
    explicit Painter(SDL_Window& window);

    SDL_Renderer& Renderer() const { return *_renderer; }
    /// In real pixels, which on a dense monitor outnumber the window's own.
    Vec2 OutputSize() const;

    /// Covers the whole output; what the screen leaves free is black.
    void Paint(const DrawList& list);
    void ForgetTextures() { _textures.Clear(); }

private:
    void PaintBatch(const DrawList::Batch& batch, std::span<const int> indices, const Viewport& viewport);

    SdlPtr<SDL_Renderer> _renderer;
    TextureCache _textures{*_renderer};
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
