// The preferences on disk: one SQLite database.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

/// The file is open only during a call. One that is damaged is renamed to NAME.damaged-N and kept.
class PreferenceFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Nothing when the file is missing or damaged. Throws when it is out of reach.
    Entries Read() const;

    /// Replaces all entries in one transaction. Throws when that fails, and the old ones are then still there.
    void Write(const Entries& entries) const;

    /// With its journal and its damaged copies. Throws when one of them stays.
    void Delete() const;

private:
    void SetAside(const std::exception& damage) const;

    std::filesystem::path _path;
};
