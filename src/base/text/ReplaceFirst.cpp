#include "base/text/ReplaceFirst.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to,
                         StringComparison comparison) {
    // By characters, because a change of case may change a character's length in bytes.
    const auto comparable = [comparison](std::string_view part) {
        return comparison == StringComparison::Ordinal ? DecodeUtf8(part) : DecodeUtf8(ToUpper(part));
    };
    const std::u32string wanted = comparable(from);
    const std::size_t at = comparable(text).find(wanted);
    if (at == std::u32string::npos) return std::string(text);
    return EncodeUtf8(DecodeUtf8(text).replace(at, wanted.size(), DecodeUtf8(to)));
}
