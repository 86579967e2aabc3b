// The record of what the app asked of outside services, kept in place of sending it anywhere.
#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/json/Json.h"

namespace Desktop {

/// A file of JSON lines, each with "time", "service", "call" and "details". Usable from any thread.
class Journal {
public:
    static constexpr std::size_t DefaultCapacity = 4 << 20;

    /// When the file would outgrow the capacity, in bytes, its older half is dropped.
    explicit Journal(std::filesystem::path file, std::size_t capacity = DefaultCapacity);

    /// Never give it a secret. An entry that cannot be written is lost, and the app does not notice.
    void Record(std::string_view service, std::string_view call, const Json& details = Json::object());

private:
    void Append(std::string_view line);
    void CutPartialLine();
    /// Nothing when there is no journal yet.
    std::optional<std::size_t> OwnSize() const;

    const std::filesystem::path _file;
    const std::size_t _capacity;
    std::mutex _mutex;
    bool _isLastLineWhole = false;  ///< Of the file as this run found it; its own appends are whole or nothing.
};

}  // namespace Desktop
