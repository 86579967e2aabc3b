// Paints draw lists into an SDL window.
#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameChange.h"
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

    /// Covers the whole of the present target; what the screen leaves free is black.
    void Paint(const DrawList& list);
    /// The list painted whole into a picture of this size, as `Paint` paints it.
    Texture PaintPicture(const DrawList& list, int width, int height);

    /// Brings the picture kept for the window from the list shown last up to `list`, painting again only where
    /// `change` says that they differ, and copies it into the window, ready to be presented. A kept picture that is
    /// missing or of another size is painted whole.
    void PaintWindow(const DrawList& list, const FrameChange& change);
    /// What the window shows after the last `PaintWindow`.
    Texture KeptPicture() const;
    /// What the window's back buffer holds now.
    Texture BackBuffer() const;
    /// The next `PaintWindow` paints everything.
    void ForgetPicture() { _kept.reset(); }
    void ForgetTextures();

private:
    void PaintAreas(const DrawList& list, std::span<const SDL_Rect> areas);
    void PaintArea(const DrawList& list, const Viewport& viewport, const SDL_Rect& area);
    void PaintBatch(const DrawList::Batch& batch, const Viewport& viewport, const SDL_Rect& area);
    bool MakeKeptPicture(Vec2 size);
    void CopyKeptPicture(std::span<const SDL_Rect> areas);
    Texture ReadPixels(int width, int height) const;
    bool BackBufferHoldsKeptPicture() const;

    SdlPtr<SDL_Renderer> _renderer;
    TextureCache _textures{*_renderer};
    /// Whether, after presenting, the window's back buffer still holds what was presented. Believed from the driver's
    /// name, and checked once against the kept picture before the window first relies on it.
    bool _keepsBackBuffer = false;
    bool _isBackBufferChecked = false;
    SdlPtr<SDL_Texture> _kept;
    Vec2 _keptSize;
    std::vector<SDL_Rect> _windowAreas;
    std::vector<SDL_Rect> _pieceBounds;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
