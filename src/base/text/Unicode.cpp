/*
 * Decodes and encodes UTF-8 one character at a time; the functions for whole texts and for lengths
 * loop over the same single steps, so they treat invalid bytes alike. Case and character classes
 * come from the C library under a locale passed with the call, so the locale set for the process
 * has no effect on them.
 */
#include "base/text/Unicode.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace {

/// Only for its tables of character classes, which are Unicode's whatever the user's language.
locale_t UnicodeLocale() {
    // Made once, at the first call, and kept from then on. Where "C.UTF-8" cannot be had, the
    // plain "C" locale takes its place.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

bool IsEncodable(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

int EncodedLength(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < 0x10000 ? 3 : 4;
}

std::size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::size_t BytesWithin(std::string_view text, std::size_t units) {
    std::size_t bytes = 0;
    // The byte count moves on only after a character fits, as break skips the loop's update. An
    // ASCII letter followed by a character beyond U+FFFF, held to 2 units, gives 1 byte.
    for (auto rest = text; !rest.empty(); bytes = text.size() - rest.size()) {
        const auto needed = Utf16Units(TakeCharacter(rest));
        if (needed > units) break;
        units -= needed;
    }
    return bytes;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits of the first byte give the length: 0xE2 has three. A single one marks a
    // following byte without its lead.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || std::ssize(text) < length - 1) return ReplacementCharacter;
    // Drops the length marks and keeps the value bits: E2 82 AC builds up 0x2, 0x82 and then
    // 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses surrogates and forms longer than needed: C0 80 yields 0 in two bytes where one is
    // enough.
    if (!IsEncodable(character) || EncodedLength(character) != length) return ReplacementCharacter;
    // The following bytes are taken only on success. After a failure just the lead is gone, so
    // decoding resumes at the very next byte.
    text.remove_prefix(length - 1);
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsEncodable(character)) character = ReplacementCharacter;
    constexpr char32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = EncodedLength(character) - 1;
    // U+20AC has two following bytes, so its lead is 0xE0 | 0x2, which is 0xE2.
    text += static_cast<char>(LeadMarks[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string TruncateUtf16(std::string_view text, std::size_t units) {
    return std::string(text.substr(0, BytesWithin(text, units)));
}

char32_t ToUpper(char32_t character) {
    return towupper_l(character, UnicodeLocale());
}

char32_t ToLower(char32_t character) {
    return towlower_l(character, UnicodeLocale());
}

bool IsLetter(char32_t character) {
    return iswalpha_l(character, UnicodeLocale()) != 0;
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view NextLineAndNoBreakSpaces = U"\x85\u00A0\u2007\u202F";  // the C library omits them
    return iswspace_l(character, UnicodeLocale()) != 0 ||
           NextLineAndNoBreakSpaces.find(character) != std::u32string_view::npos;
}
