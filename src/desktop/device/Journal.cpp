#include "desktop/device/Journal.h"

#include <algorithm>
#include <fstream>
#include <string>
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
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(_file, isMissing);
    if (!isMissing && size + line.size() > _capacity) WriteFile(_file, LastLines(ReadFile(_file), _capacity / 2));
    AppendToFile(_file, line);
}

// A run that was killed in the middle of a line leaves its start, which would run into the next record.
void Journal::CutPartialLine() {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(_file, ignored) && std::filesystem::file_size(_file, ignored) > 0) {
        std::ifstream file(_file, std::ios::binary);
        if (file.seekg(-1, std::ios::end) && file.get() != '\n') {
            file.close();
            const std::string text = ReadFile(_file);
            WriteFile(_file, std::string_view(text).substr(0, text.rfind('\n') + 1));
        }
    }
    _isLastLineWhole = true;
}

}  // namespace Desktop
