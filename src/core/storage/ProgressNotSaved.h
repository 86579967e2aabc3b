// What the player is told when their progress cannot reach the disk.
#pragma once

namespace TessoraCore::Storage::DataCache::Scripts {

/// In the platform's dialog. The app wires it to the preference store's `CannotKeep` ahead of its start, since a start
/// that waits for the preferences shows nothing else.
void TellProgressNotSaved();

}  // namespace TessoraCore::Storage::DataCache::Scripts
