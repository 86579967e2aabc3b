// The app's one key-value store: texts, records and integers.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/json/Serialization.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/TryDeserialize.h"

namespace TessoraCore::Storage::DataCache::Scripts {

/// Texts and records are stored in Base64, and with `storeId` their keys are entered in a list, which costs a reading
/// of that list. Values reach the disk at the end of the frame that stores them. Main thread only.
class DataCache {
public:
    struct IdsList {
        /// Each of these says whether it changed the list.
        bool Add(std::string_view id);
        bool Remove(std::string_view id);
        bool Contains(std::string_view id) const;

        /// In the order of their first save.
        std::vector<std::string> Ids;

        BOOST_DESCRIBE_CLASS(IdsList, (), (Ids), (), ())
    };

    static bool HasData(std::string_view id);
    static void RemoveData(std::string_view id);

    static void SaveString(std::string_view id, std::string_view value, bool storeId = true);
    /// Nothing for a missing key and for an empty text. Throws FormatError for an entry that is not Base64.
    static std::optional<std::string> LoadString(std::string_view id);

    template <class T>
    static void SaveData(std::string_view id, const T& data, bool storeId = true) {
        SaveString(id, Serialize(data), storeId);
    }

    /// What is wrong with a record that reads, as a sentence for the log; none when it can be used.
    template <class T>
    using FindDamage = std::optional<std::string> (*)(const T&);

    /// Nothing for a missing key. The record is read member by member over `defaults` (see `FromStoredJson`): what
    /// could not be read is logged, and also noted in `skipped` if given, and the repaired record is stored at once, so
    /// that the damage is logged once, whether or not a save follows. One that cannot be read at all, an empty text
    /// among them, or in which `findDamage` finds something, is set aside under a key of its own, so that nothing
    /// writes over it, and throws FormatError.
    template <class T>
    static std::optional<T> LoadData(std::string_view id, T defaults = T(), JsonSkipped* skipped = nullptr,
                                     FindDamage<T> findDamage = nullptr) {
        try {
            RequireText(id);
            return ReadData(id, std::move(defaults), skipped, findDamage);
        } catch (const FormatError& error) {
            SetAside(id, error);
            throw;
        }
    }

    /// Moves the entry to the first free key "ID.damaged-N", and logs where it went.
    static void SetAside(std::string_view id, const std::exception& damage);

    static void SaveInt(std::string_view id, int value);
    /// 0 when missing. A value of another form, or outside the range, is set aside and logged, and reads as 0 too.
    static int GetInt(std::string_view id, PreferenceStore::Range<int> range = {});
    /// Nothing when missing, or when damaged and set aside as by `GetInt`.
    static std::optional<int> FindInt(std::string_view id, PreferenceStore::Range<int> range = {});
    static void SaveLong(std::string_view id, std::int64_t value);
    /// 0 when missing. As `GetInt`, a value that is not a number in the range is set aside.
    static std::int64_t GetLong(std::string_view id, PreferenceStore::Range<std::int64_t> range = {});

    static std::optional<IdsList> GetIdsList();

    /// Writes what has been stored now, unless a frame is running, whose end writes it. Gives whether all of it is on
    /// disk, which is what a migration waits for before it removes what it has moved.
    static bool WriteToDisk();

    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return SerializeJson(value, prettyJson ? JsonLayout::Pretty : JsonLayout::Compact);
    }

    template <class T>
    static T Deserialize(std::string_view json) {
        return DeserializeJson<T>(json);
    }

    /// Logs a failure and gives nothing.
    template <class T>
    static std::optional<T> TryDeserialize(std::string_view json, std::exception_ptr* exception = nullptr) {
        std::optional<T> record;
        const auto error =
            TessoraCore::TryDeserialize(json, [&record](const Json& value) { record = FromJson<T>(value); });
        if (exception) *exception = error;
        return record;
    }

    /// A number where a record should be is no record: it cannot be read (a `FormatError`), rather than be missing.
    static void RequireText(std::string_view id);

private:
    template <class T>
    static std::optional<T> ReadData(std::string_view id, T defaults, JsonSkipped* noted = nullptr,
                                     FindDamage<T> findDamage = nullptr) {
        const auto json = LoadString(id);
        if (!json && HasData(id)) throw FormatError("It is empty.");  // as no record's text is
        if (!json) return std::nullopt;
        const Json document = ParseJson(*json);
        if (document.is_null()) return std::nullopt;
        JsonSkipped skipped;
        FromStoredJson(document, defaults, skipped);
        if (!skipped.empty()) LogSkipped(id, skipped);
        if (const auto damage = findDamage ? findDamage(defaults) : std::nullopt) {
            throw FormatError("Its content makes no sense. " + *damage);
        }
        if (!skipped.empty()) SaveString(id, Serialize(defaults), false);  // listed, if at all, by its earlier saves
        if (noted) noted->insert(noted->end(), skipped.begin(), skipped.end());
        return defaults;
    }

    static void LogSkipped(std::string_view id, const JsonSkipped& skipped);
};

}  // namespace TessoraCore::Storage::DataCache::Scripts

// Nearly every module keeps something here.
using TessoraCore::Storage::DataCache::Scripts::DataCache;
