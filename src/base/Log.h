// The app's log, usable from any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Event.h"
#include "base/text/Format.h"

enum class LogLevel { Info, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(LogLevel, Info, Warning, Error, Exception)

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

/// Each level takes either a finished text or a format and its arguments, and writes it as one line to the terminal and
/// to every listener, its line feeds and other control characters escaped. The terminal stays quiet unless the
/// environment variable EUCHRE_LOG names the lowest level to print: "info", "warning" or "error".
namespace Log {

void Write(LogLevel level, std::string_view text);

/// Whether the terminal or a listener would get a line of this level. Lets a hot path skip composing one.
bool IsHeard(LogLevel level);

/// Raised on the thread that logs. What a listener logs itself reaches no listener.
Event<const LogEntry&>& OnWritten();

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

/// The text as the log writes it: on one line, without the characters that would steer a terminal, and cut short when
/// it is very long. For whatever else prints a line that may carry a text from outside.
std::string AsOneLine(std::string_view text);

/// A value from outside as a line may hold it: quoted, its control characters escaped, and a long one cut short, so
/// that where it starts and ends is plain to read. The log itself keeps every entry on one line, quoted or not.
std::string Quote(std::string_view value);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

}  // namespace Log
