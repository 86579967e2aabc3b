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

/// The size of the control character that starts the text, or 0: one of C0 and DEL, or one of C1 in UTF-8, which a
/// terminal may take for the start of a command.
std::size_t ControlSize(std::string_view text) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(0) < ' ' || byte(0) == 0x7f) return 1;
    return text.size() > 1 && byte(0) == 0xc2 && byte(1) >= 0x80 && byte(1) <= 0x9f ? 2 : 0;
}

bool HasControl(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (ControlSize(text) > 0) return true;
    }
    return false;
}

/// As a quoted value shows it.
std::string Escaped(unsigned char code) {
    switch (code) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return code < 0x80 ? fmt::format("\\x{:02x}", code) : fmt::format("\\u{{{:x}}}", code);
    }
}

/// Every entry is one line: whatever text it carries, from the app or from outside, reaches every sink without the
/// characters that would end the line or steer the terminal, and at a size that leaves the log readable.
std::string Tidy(std::string_view text) {
    std::string_view rest = text.substr(0, MostEntryBytes);
    const std::size_t keptSize = rest.size();
    std::string tidy;
    while (!rest.empty()) {
        const std::size_t size = ControlSize(rest);
        if (size == 0) {
            tidy += rest[0];
        } else {
            tidy += Escaped(static_cast<unsigned char>(rest[size - 1]));
        }
        rest.remove_prefix(std::max<std::size_t>(size, 1));
    }
    if (keptSize < text.size()) tidy += fmt::format("... ({} bytes)", text.size());
    return tidy;
}

bool NeedsTidying(std::string_view text) {
    return text.size() > MostEntryBytes || HasControl(text);
}

}  // namespace

std::string Log::AsOneLine(std::string_view text) {
    return NeedsTidying(text) ? Tidy(text) : std::string(text);
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string tidy;
    if (NeedsTidying(text)) text = tidy = Tidy(text);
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
