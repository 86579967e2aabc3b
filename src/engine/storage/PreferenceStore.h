// The app's persistent values, by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Changes live in memory until `Save`, which the engine also calls when the app goes to the background and when it
/// quits. An entry has one type, and read as another it gives the fallback. Main thread only.
class PreferenceStore {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    /// Whether an earlier run left that key behind, whatever has happened to it since.
    static bool HadKeyAtLaunch(std::string_view key);
    /// In alphabetical order.
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes all changes or none, and nothing when there are none. A failure is logged, and the next save tries again.
    static void Save();
    /// How many saves of this run have reached the disk.
    static int WriteCount();

    /// For the rest of this run nothing is written, so a data folder that has been wiped stays empty.
    static void Seal();
    /// Seals the store, and deletes every entry and every file that has held them. Throws when a file stays.
    static void Erase();
};
