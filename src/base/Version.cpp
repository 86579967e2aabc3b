/*
 * Converts versions between text and numbers, where the throwing parse rests on the one that
 * returns an optional.
 */
#include "base/Version.h"

#include <array>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

std::optional<Version> Version::TryParse(std::string_view text) {
    const auto parts = Split(text, '.');
    // Components the text lacks keep their -1, so "1.2" gives 1, 2, -1, -1.
    std::array numbers{-1, -1, -1, -1};
    if (parts.size() < 2 || parts.size() > numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        numbers[i] = TryParseInt(parts[i]).value_or(-1);
        // A negative component fails the parse, so it cannot pass for one left out.
        if (numbers[i] < 0) return std::nullopt;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw FormatError(Format("\"{0}\" is not a version.", text));
}

std::string Version::ToString() const {
    if (Build < 0) return Format("{0}.{1}", Major, Minor);
    return Format(Revision < 0 ? "{0}.{1}.{2}" : "{0}.{1}.{2}.{3}", Major, Minor, Build, Revision);
}
