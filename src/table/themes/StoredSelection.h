// What the three visual themes share: a stored record whose `id` points into a catalogue. For source files only.
#pragma once

#include <string_view>

#include "base/Log.h"
#include "game/data/StoredRecord.h"

namespace EuchreGame::StoredSelection {

constexpr bool IsInCatalogue(int index, int count) {
    return index >= 0 && index < count;
}

/// An unreadable record gives the default one, and an `id` outside the catalogue the first entry.
template <class Record>
Record Load(std::string_view key, int count) {
    Record record = LoadStoredRecord<Record>(key).value_or(Record());
    if (!IsInCatalogue(record.id, count)) {
        Log::Warning("The stored \"{}\" names entry {} of a catalogue of {}, and takes the first.", key, record.id,
                     count);
        record.id = 0;
        DataCache::SaveData(key, record);  // so that it is told once
    }
    return record;
}

/// Changes and saves the record, unless the index is outside the catalogue. Says whether it did.
template <class Record>
bool Select(std::string_view key, Record& record, int index, int count) {
    if (!IsInCatalogue(index, count)) {
        Log::Warning("Ignoring {} for \"{}\": the catalogue has {} entries.", index, key, count);
        return false;
    }
    record.id = index;
    DataCache::SaveData(key, record);
    return true;
}

}  // namespace EuchreGame::StoredSelection
