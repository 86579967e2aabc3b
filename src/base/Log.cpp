#include "base/Log.h"

#include <algorithm>
#include <cstdlib>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/Errors.h"
#include "base/Global.h"
#include "base/ScopeExit.h"

namespace {

struct LogState {
    LogState() {
        const char* level = std::getenv("EUCHRE_LOG");
        Terminal.set_level(level ? spdlog::level::from_str(level) : spdlog::level::off);
        Terminal.set_pattern("%T.%e %^%l%$ %v");
    }

    spdlog::logger Terminal{"euchre", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Event<const LogEntry&> OnWritten;
};

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

constexpr std::size_t MostEntryBytes = 16 << 10;

bool IsControl(char c) {
    return (static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\t') || c == '\x7f';
}

/// Whatever an entry quotes, it reaches the terminal without the characters that would steer it, and at a size that
/// leaves the log readable.
std::string Tidy(std::string_view text) {
    const std::string_view kept = text.substr(0, MostEntryBytes);
    std::string tidy;
    for (const char c : kept) {
        if (IsControl(c)) {
            tidy += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            tidy += c;
        }
    }
    if (kept.size() < text.size()) tidy += fmt::format("... ({} bytes)", text.size());
    return tidy;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::string tidy;
    if (text.size() > MostEntryBytes || std::ranges::any_of(text, IsControl)) text = tidy = Tidy(text);
    auto& state = Global<LogState>::Get();
    state.Terminal.log(TerminalLevel(level), text);

    thread_local bool isInListener = false;
    if (std::exchange(isInListener, true)) return;
    const ScopeExit leave([] { isInListener = false; });
    state.OnWritten.Raise({level, std::string(text)});
}

bool Log::IsHeard(LogLevel level) {
    const auto& state = Global<LogState>::Get();
    return state.Terminal.should_log(TerminalLevel(level)) || !state.OnWritten.IsEmpty();
}

Event<const LogEntry&>& Log::OnWritten() {
    return Global<LogState>::Get().OnWritten;
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

std::string Log::Quote(std::string_view value) {
    constexpr std::size_t MostBytes = 200;
    if (value.size() <= MostBytes) return fmt::format("{:?}", value);
    return fmt::format("{:?}... ({} bytes)", value.substr(0, MostBytes), value.size());
}
