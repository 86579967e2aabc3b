// Enciphers and deciphers with AES-256 in CBC mode, padded by PKCS#7.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Tessora::Modules::DeleteAccount::Encryption {

/// Every operation throws FormatError for a key or a vector of the wrong size, and deciphering also for what was not
/// enciphered with them. The error quotes nothing.
class EncryptionUtility {
public:
    struct Cipher {
        std::string Key;                   ///< 32 bytes.
        std::string InitializationVector;  ///< 16 bytes.
    };

    explicit EncryptionUtility(Cipher cipher) : _cipher(std::move(cipher)) {}
    EncryptionUtility(std::string key, std::string initializationVector)
        : _cipher{std::move(key), std::move(initializationVector)} {}

    /// Gives Base64.
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view base64) const;

    std::string EncryptBytes(std::string_view bytes) const { return Transform(bytes, Direction::Encrypt); }
    std::string DecryptBytes(std::string_view bytes) const { return Transform(bytes, Direction::Decrypt); }

private:
    enum class Direction { Encrypt, Decrypt };

    std::string Transform(std::string_view bytes, Direction direction) const;

    Cipher _cipher;
};

}  // namespace Tessora::Modules::DeleteAccount::Encryption
