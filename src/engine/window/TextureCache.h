// The pictures that a renderer holds: loaded when first shown, and dropped when long unused.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sdl.h"

class TextureCache {
public:
    struct Found {
        /// Null for a picture that cannot be loaded, which is reported once.
        SDL_Texture* Uploaded = nullptr;
        bool IsOpaque = false;
    };

    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    Found Find(const DrawList::Batch& batch);
    /// After each frame.
    void DropUnused();
    void Clear() { _entries.clear(); }

private:
    /// An asset's name or a shared texture, and the level.
    using Key = std::tuple<std::string, const Texture*, int>;

    struct Entry {
        /// Keeps a shared texture's address from being used again.
        Sprite Picture;
        SdlPtr<SDL_Texture> Uploaded;
        bool IsOpaque = false;
        std::uint64_t Revision = 0;
        std::chrono::steady_clock::time_point UsedAt;
    };

    void Upload(Entry& entry, int level);

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
    std::chrono::steady_clock::time_point _droppedAt;
};
