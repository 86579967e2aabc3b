#include "engine/storage/PreferenceStore.h"

#include <optional>
#include <set>
#include <utility>

#include "base/Global.h"
#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceFile.h"

namespace {

struct Store {
    Store() {
        if (Application::Facts().PreferencesPath.empty()) return;
        try {
            File.emplace(Application::Facts().PreferencesPath);
            Entries = File->Read();
            for (const auto& [key, value] : Entries) KeysAtLaunch.insert(key);
        } catch (const std::exception& error) {
            File.reset();  // what could neither be read nor set aside must not be written over
            Log::Error("The preferences cannot be kept in this run: {}", error.what());
        }
    }

    std::optional<PreferenceFile> File;
    PreferenceFile::Entries Entries;
    std::set<std::string, std::less<>> KeysAtLaunch;
    bool IsChanged = false;
    int WriteCount = 0;
};

Store& Current() {
    return Global<Store>::Get();
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto& entries = Current().Entries;
    const auto entry = entries.find(key);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceFile::Value value) {
    Store& store = Current();
    const auto entry = store.Entries.find(key);
    if (entry != store.Entries.end() && entry->second == value) return;
    store.Entries.insert_or_assign(std::string(key), std::move(value));
    store.IsChanged = true;
}

}  // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Current().Entries.contains(key);
}

bool PreferenceStore::HadKeyAtLaunch(std::string_view key) {
    return Current().KeysAtLaunch.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Current().Entries) keys.push_back(key);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Store& store = Current();
    store.IsChanged |= store.Entries.erase(std::string(key)) > 0;
}

void PreferenceStore::DeleteAll() {
    Store& store = Current();
    store.IsChanged |= !std::exchange(store.Entries, {}).empty();
}

void PreferenceStore::Save() {
    Store* store = Global<Store>::Find();
    if (!store || !store->IsChanged || !store->File) return;
    try {
        store->File->Write(store->Entries);
        store->IsChanged = false;
        ++store->WriteCount;
    } catch (const std::exception& error) {
        Log::Error("The preferences could not be written: {}", error.what());
    }
}

int PreferenceStore::WriteCount() {
    return Current().WriteCount;
}

void PreferenceStore::Seal() {
    Current().File.reset();
}

void PreferenceStore::Erase() {
    Seal();
    DeleteAll();
    if (const auto& path = Application::Facts().PreferencesPath; !path.empty()) PreferenceFile(path).Delete();
}
