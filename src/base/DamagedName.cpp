/*
 * Builds and recognises names made of an original name, a fixed mark and a number. Both
 * recognisers rely on the exact form that DamagedName writes, so the mark and the digits must
 * change together.
 */
#include "base/DamagedName.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

constexpr std::string_view Mark = ".damaged-";

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string DamagedName(std::string_view name, int number) {
    return fmt::format("{}{}{}", name, Mark, number);
}

std::string FirstFreeDamagedName(std::string_view name, const std::function<bool(const std::string&)>& isTaken) {
    std::string aside;
    // The empty name forces the first pass, so numbering starts at 1 and isTaken never sees an
    // empty name.
    for (int number = 1; aside.empty() || isTaken(aside); ++number) aside = DamagedName(name, number);
    return aside;
}

bool IsDamagedName(std::string_view name) {
    // The last mark counts, since a damaged copy can itself be set aside: "a.damaged-1.damaged-2"
    // ends in the number 2.
    const auto mark = name.rfind(Mark);
    return mark != name.npos && IsNumber(name.substr(mark + Mark.size()));
}

bool IsDamagedNameOf(std::string_view name, std::string_view original) {
    // The size check comes first: it leaves room for at least one digit and keeps both substr
    // calls within the name.
    return name.size() > original.size() + Mark.size() && name.starts_with(original) &&
           name.substr(original.size()).starts_with(Mark) && IsNumber(name.substr(original.size() + Mark.size()));
}
