// Bytes as text, and digests. Bytes travel in strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws FormatError for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-_.~"; a space becomes "+".
std::string EscapeUrl(std::string_view text);

// The digests are raw bytes.
std::string Md5(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);
