/*
 * Takes a command's arguments one by one off the front of `_rest`. Word does the cutting, and the
 * number methods parse what it returns. A word is gone from `_rest` even when it then turns out
 * not to fit.
 */
#include "drive/Arguments.h"

#include <utility>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace Drive {
namespace {

/// More than any count, coordinate or wait needs, and small enough for any type that it is converted to.
constexpr int LargestNumber = 10'000'000;

[[noreturn]] void ThrowExpected(std::string_view kind, std::string_view word) {
    throw FormatError(fmt::format("expected {} from 0 to {}, not {:?}", kind, LargestNumber, word));
}

}  // namespace

std::string Arguments::Word() {
    const std::string text = TrimStart(_rest);
    if (text.empty()) throw FormatError("an argument is missing");
    // Only one separator goes with the word, so any further spaces are left for Text: "a  b" gives
    // "a" and leaves " b".
    const auto end = text.find_first_of(" \t");
    _rest = end == std::string::npos ? "" : text.substr(end + 1);
    return text.substr(0, end);
}

std::string Arguments::Text() {
    if (_rest.empty()) throw FormatError("a text is missing");
    return std::exchange(_rest, {});
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = TryParseDouble(word);
    // Written as a negation so that NaN fails as well; an empty result compares as less than 0.
    if (!(number >= 0 && number <= LargestNumber)) ThrowExpected("a number", word);
    return *number;
}

int Arguments::WholeNumber() {
    const std::string word = Word();
    const auto number = TryParseInt(word);
    if (!(number >= 0 && number <= LargestNumber)) ThrowExpected("a whole number", word);
    return *number;
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so X is taken before Y.
    return {static_cast<float>(Number()), static_cast<float>(Number())};
}

void Arguments::ExpectEnd() const {
    if (!IsBlank(_rest)) throw FormatError(fmt::format("unexpected {:?}", _rest));
}

}  // namespace Drive
