/*
 * Holds stateless helpers that check names, convert parameters and report errors.
 */
#include "analytics/ProviderSupport.h"

#include <algorithm>

#include "base/HandledException.h"
#include "base/Log.h"
#include "framework/bus/MediatorExtensions.h"

namespace TessoraCore::Analytics {

bool IsIdentifier(std::string_view text, std::size_t maxLength) {
    // Compares with ASCII ranges because std::isalpha depends on the locale and is undefined for
    // negative chars.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto mayFollow = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    // The test for empty text must precede front(), which is undefined on an empty view. So
    // "af_login" passes, while "1st" and "_x" fail on their first character.
    return !text.empty() && text.size() <= maxLength && isLetter(text.front()) && std::ranges::all_of(text, mayFollow);
}

std::optional<Platform::EventParameter> ToEventParameter(const TsParameter& parameter) {
    // The order decides for a parameter with several values: with both 2.5 and 2 set, 2.5 goes
    // out.
    if (parameter.DoubleValue) return {{parameter.Id, *parameter.DoubleValue}};
    if (parameter.LongValue) return {{parameter.Id, *parameter.LongValue}};
    if (parameter.StringValue) return {{parameter.Id, *parameter.StringValue}};
    return std::nullopt;
}

void ReportBrokenRule(Mediator::IMediator& mediator, std::string_view provider, std::string_view text,
                      const std::exception& error) {
    Mediator::MediatorExtensions::LogException(mediator, HandledException(error, ""));
    Log::Error("{}: {}.", provider, text);
}

}  // namespace TessoraCore::Analytics
