/*
 * Reads the sound switch from its stored record, taking it as on when none can be read, and writes
 * it back after a toggle.
 */
#include "table/sounds/SoundSettings.h"

#include <string_view>

#include "game/data/StoredRecord.h"

namespace EuchreGame {

namespace {
constexpr std::string_view Key = "Sound";
}

SoundSettings::Data SoundSettings::Data::LoadOrCreate() {
    return LoadStoredRecord<Data>(Key).value_or(Data());
}

void SoundSettings::Data::Save() const {
    DataCache::SaveData(Key, *this);
}

void SoundSettings::ToggleSound() {
    SetSoundOn(!SoundOn());
    SaveData();
}

}  // namespace EuchreGame
