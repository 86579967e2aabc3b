#include "base/text/Format.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Errors.h"
#include "base/text/Parse.h"
#include "base/text/Unicode.h"

namespace {

constexpr int MaxWidth = 1000;

[[noreturn]] void Reject(std::string_view format) {
    throw FormatError(fmt::format("The format \"{}\" is malformed or has too few arguments.", format));
}

/// `placeholder` is the text between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Detail::FormatArgument> arguments) {
    const auto colon = placeholder.find(':');
    const auto head = placeholder.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !IsDigit(head.front()) || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width > MaxWidth || *width < -MaxWidth || placeholder.find('{') != head.npos) return std::nullopt;

    const auto& argument = arguments[*index];
    const std::string text = argument.Print(argument.Value, colon == head.npos ? "" : placeholder.substr(colon + 1));
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf16Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string Detail::FillPlaceholders(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (auto rest = format; !rest.empty();) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{') {
            const auto end = rest.find('}');
            const auto filled = end == rest.npos ? std::nullopt : Fill(rest.substr(1, end - 1), arguments);
            if (!filled) Reject(format);
            text += *filled;
            rest.remove_prefix(end + 1);
        } else {
            if (rest.front() == '}') Reject(format);
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

std::string FormatList(std::string_view format, std::span<const std::string> arguments) {
    std::vector<Detail::FormatArgument> erased;
    for (const auto& argument : arguments) erased.push_back({&argument, &Detail::PrintArgument<std::string>});
    return Detail::FillPlaceholders(format, erased);
}
