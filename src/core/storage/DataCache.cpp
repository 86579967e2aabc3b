/*
 * Stores texts and numbers under ids in the preference store and keeps a list of the ids saved
 * with storeId. The list is itself a record, under KeyListKey, so a change to it reads the whole
 * list, alters the copy and writes it back. Texts pass through Base64; numbers do not. A damaged
 * record is moved to another key instead of being dropped, and the list follows the move.
 */
#include "core/storage/DataCache.h"

#include <algorithm>

#include "base/Global.h"
#include "base/Log.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "core/storage/DataCacheStoragePrefs.h"
#include "engine/app/Application.h"

namespace TessoraCore::Storage::DataCache::Scripts {
namespace {

constexpr std::string_view KeyListKey = "data_cache_keylist";

Storages::IDataCacheStorage& Store() {
    return Global<Storages::DataCacheStoragePrefs>::Get();
}

/// Asks for a save whenever the app loses the focus, from the first use of a text on.
class DataCacheSaver : public Trackable {
public:
    // Get builds the one saver, whose constructor subscribes; later calls find it there, so the
    // handler is not added twice.
    static void CreateOrIgnore() { Global<DataCacheSaver>::Get(); }

    DataCacheSaver() {
        Application::Events().FocusChanged.Add(this, [](bool hasFocus) {
            if (!hasFocus) Store().Save();
        });
    }
};

/// A list that cannot be read is set aside, as any record is, so that it is told once, and an empty one takes its
/// place.
DataCache::IdsList UsableIdsList() {
    try {
        // No list yet counts as an empty one. Only a FormatError is caught; another exception goes
        // on to the caller.
        return DataCache::GetIdsList().value_or(DataCache::IdsList());
    } catch (const FormatError& error) {
        // SetAside runs as an argument of this log call: take the call out, and the damaged list
        // stays where it is.
        Log::Error("The data cache's key list is unreadable ({}), and has been set aside as \"{}\"; it starts anew.",
                   error.what(), Store().SetAside(KeyListKey));
        return {};
    }
}

}  // namespace

bool DataCache::IdsList::Add(std::string_view id) {
    // Keeps an id from being listed twice; the false also spares SaveString a needless write of
    // the list.
    if (Contains(id)) return false;
    Ids.emplace_back(id);
    return true;
}

bool DataCache::IdsList::Remove(std::string_view id) {
    return std::erase(Ids, id) > 0;
}

bool DataCache::IdsList::Contains(std::string_view id) const {
    return std::ranges::find(Ids, id) != Ids.end();
}

bool DataCache::HasData(std::string_view id) {
    return Store().HasKey(id);
}

void DataCache::RemoveData(std::string_view id) {
    DataCacheSaver::CreateOrIgnore();
    Store().DeleteKey(id);
    // The list is written only if it held the id, which data saved without storeId need not be in.
    if (IdsList list = UsableIdsList(); list.Remove(id)) SaveData(KeyListKey, list, false);
}

void DataCache::SaveString(std::string_view id, std::string_view value, bool storeId) {
    DataCacheSaver::CreateOrIgnore();
    Store().SetString(id, ToBase64(value));
    if (!storeId) return;
    if (IdsList list = UsableIdsList(); list.Add(id)) SaveData(KeyListKey, list, false);
}

std::optional<std::string> DataCache::LoadString(std::string_view id) {
    DataCacheSaver::CreateOrIgnore();
    std::string text = FromBase64(Store().GetString(id));
    // A text saved as "" therefore loads as nullopt, not as an empty string.
    if (text.empty()) return std::nullopt;
    return text;
}

void DataCache::SaveInt(std::string_view id, int value) {
    // Unlike SaveString, this neither starts the saver nor adds the id to the key list.
    Store().SetInt(id, value);
}

int DataCache::GetInt(std::string_view id, PreferenceStore::Range<int> range) {
    return Store().GetInt(id, range);
}

std::optional<int> DataCache::FindInt(std::string_view id, PreferenceStore::Range<int> range) {
    return PreferenceStore::FindInt(id, range);
}

void DataCache::SaveLong(std::string_view id, std::int64_t value) {
    Store().SetLong(id, value);
}

std::int64_t DataCache::GetLong(std::string_view id, PreferenceStore::Range<std::int64_t> range) {
    return Store().GetLong(id, range);
}

bool DataCache::WriteToDisk() {
    return PreferenceStore::Save();
}

std::optional<DataCache::IdsList> DataCache::GetIdsList() {
    return ReadData(KeyListKey, IdsList());  // the list is set aside by no one, since setting aside writes it
}

void DataCache::RequireText(std::string_view id) {
    // A missing key passes: only a record that exists and is not text throws.
    if (Store().HasKey(id) && !Store().HoldsText(id)) throw FormatError("It holds no text.");
}

void DataCache::SetAside(std::string_view id, const std::exception& damage) {
    const std::string aside = Store().SetAside(id);
    // The list gives up the old id for the new key, so that it still leads to the damaged record;
    // both changes go out in one save.
    IdsList list = UsableIdsList();
    list.Remove(id);
    list.Add(aside);
    SaveData(KeyListKey, list, false);
    Log::Error("The stored \"{}\" cannot be read ({}), and has been set aside as \"{}\".", id, damage.what(), aside);
}

void DataCache::LogSkipped(std::string_view id, const JsonSkipped& skipped) {
    Log::Warning("The stored \"{}\" keeps what could be read, and the rest takes its defaults: {}", id,
                 Join(" ", skipped));
}

}  // namespace TessoraCore::Storage::DataCache::Scripts
