/*
 * Runs AES-256-CBC through OpenSSL's EVP interface, with one routine for both directions. The
 * Base64 layer lies outside it: added after enciphering, taken off before deciphering. The key and
 * the vector are checked at each use, so an object with unfit ones can be made and fails only when
 * it is put to work.
 */
#include "privacy/deletion/EncryptionUtility.h"

#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "base/Errors.h"
#include "base/text/Encoding.h"

namespace Tessora::Modules::DeleteAccount::Encryption {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string EncryptionUtility::Encrypt(std::string_view text) const {
    return ToBase64(EncryptBytes(text));
}

std::string EncryptionUtility::Decrypt(std::string_view base64) const {
    return DecryptBytes(FromBase64(base64));
}

std::string EncryptionUtility::Transform(std::string_view bytes, Direction direction) const {
    // EVP takes bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so a
    // shorter one would be read past its end.
    if (_cipher.Key.size() != KeySize || _cipher.InitializationVector.size() != BlockSize) {
        throw FormatError("The cipher needs a key of 32 bytes and an initialization vector of 16.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is enough: 20 bytes become 32 of the 36
    // reserved, and 16 become 32, which fills the buffer exactly.
    std::vector<unsigned char> output(bytes.size() + BlockSize);
    int size = 0;
    int lastSize = 0;
    // The chain stops at the first step that fails. The final step writes behind what the update
    // wrote, and when deciphering it also checks the padding, which is where a wrong key mostly
    // shows.
    const bool isDone =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, BytesOf(_cipher.Key),
                          BytesOf(_cipher.InitializationVector), direction == Direction::Encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &size, BytesOf(bytes), static_cast<int>(bytes.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + size, &lastSize) == 1;
    if (!isDone) throw FormatError("The text does not fit the cipher.");
    return {output.begin(), output.begin() + size + lastSize};
}

}  // namespace Tessora::Modules::DeleteAccount::Encryption
