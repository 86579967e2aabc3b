#include "base/text/Encoding.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include "base/Errors.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace {

/// Never null, which the libraries take to mean something other than "no bytes".
const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool IsAsciiAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsBase64Digit(char c) {
    return IsAsciiAlphanumeric(c) || c == '+' || c == '/';
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::string digits = TrimEnd(packed, "=");
    const auto padding = packed.size() - digits.size();
    if (packed.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit)) {
        throw FormatError("The text is not valid Base64.");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Output(bytes), Input(packed), static_cast<int>(packed.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Input(bytes), Input(bytes) + bytes.size(), ""));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiAlphanumeric(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    if (!EVP_Digest(Input(bytes), bytes.size(), Output(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available.");
    }
    return digest;
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha1()), '\0');
    if (!HMAC(EVP_sha1(), Input(key), static_cast<int>(key.size()), Input(bytes), bytes.size(), Output(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available.");
    }
    return digest;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, Input(bytes), bytes.size()));
}
