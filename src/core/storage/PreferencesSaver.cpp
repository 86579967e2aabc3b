/*
 * Collects save requests in one dirty flag, which an end-of-frame callback clears and turns into a
 * single write of the preference store.
 */
#include "core/storage/PreferencesSaver.h"

#include <utility>

#include "base/Global.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/frameloop/FrameLoopCallbacks.h"

namespace TessoraCore::Preferences {
namespace {

struct Request {
    Request() { FrameLoop::FrameLoopCallbacks::Instance().AddEndOfFrameCallback({this, &Request::Serve}); }

    void Serve() {
        // Cleared before the write, so that a request made during it is kept for the next
        // callback.
        if (std::exchange(IsDirty, false)) PreferenceStore::Save();
    }

    bool IsDirty = false;
};

}  // namespace

void PreferencesSaver::Save() {
    Global<Request>::Get().IsDirty = true;
}

}  // namespace TessoraCore::Preferences
