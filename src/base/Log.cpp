#include "base/Log.h"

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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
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
