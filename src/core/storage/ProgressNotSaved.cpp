/*
 * Shows a native popup with a fixed text that tells the player that progress cannot be saved, what
 * may cause it and what to do before leaving.
 */
#include "core/storage/ProgressNotSaved.h"

#include "core/native/NativePopups.h"

namespace TessoraCore::Storage::DataCache::Scripts {

void TellProgressNotSaved() {
    Popups::NativePopups::Notify(
        "Progress not saved",
        "The game cannot save your progress right now. The device may be out of storage space, or another app may be "
        "using the game's data. The game keeps trying while it runs, so free some space or close that app before you "
        "leave the game.",
        "OK");
}

}  // namespace TessoraCore::Storage::DataCache::Scripts
