#include "desktop/device/Journal.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/time/Clock.h"

namespace Desktop {
namespace {

std::string LineOf(const Json& entry) {
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// The whole lines among the last `size` bytes.
std::string_view LastLines(std::string_view text, std::size_t size) {
    if (text.size() <= size) return text;
    const auto lineEnd = text.find('\n', text.size() - size - 1);
    return lineEnd == std::string_view::npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

Journal::Journal(std::filesystem::path file, std::size_t capacity) : _file(std::move(file)), _capacity(capacity) {}

void Journal::Record(std::string_view service, std::string_view call, const Json& details) {
    Json entry = {{"time", Clock::UtcNow().ToString("o")}, {"service", service}, {"call", call}, {"details", details}};
    std::string line = LineOf(entry);
    if (line.size() > _capacity / 2) {
        entry["details"] = {{"omitted_bytes", line.size()}};
        line = LineOf(entry);
    }
    try {
        Append(line);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("The journal cannot be written: {}", error.code().message());
    }
}

void Journal::Append(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    if (!_isLastLineWhole) CutPartialLine();
    const auto size = OwnSize();
    if (size && *size + line.size() > _capacity) {
        WriteFile(_file, LastLines(ReadFileEnd(_file, _capacity / 2 + 1), _capacity / 2));
    }
    AppendToFile(_file, line);
}

// What a link points to is nobody's journal, nor what another name of the file names: the link goes, never followed.
std::optional<std::size_t> Journal::OwnSize() const {
    try {
        return FileSize(_file);
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() != std::errc::too_many_symbolic_link_levels) throw;
        RemoveFile(_file);
        return std::nullopt;
    }
}

// A run that was killed in the middle of a line leaves its start, which would run into the next record.
void Journal::CutPartialLine() {
    const auto size = OwnSize();
    if (size && *size > 0) {
        const std::string tail = ReadFileEnd(_file, _capacity);
        if (!tail.empty() && tail.back() != '\n') {
            const auto lineEnd = tail.rfind('\n');
            CutFile(_file, lineEnd == std::string::npos ? 0 : *size - tail.size() + lineEnd + 1);
        }
    }
    _isLastLineWhole = true;
}

}  // namespace Desktop
