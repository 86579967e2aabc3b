// Characters within UTF-8 text. A byte that is not part of a valid sequence reads as one replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Length limits count UTF-16 units, as the phone's do: a character beyond U+FFFF counts twice.
std::size_t Utf16Length(std::string_view text);

/// The longest start of the text that has at most `units` units and splits no character.
std::string TruncateUtf16(std::string_view text, std::size_t units);

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);

constexpr bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}
