/*
 * Encrypts and decrypts whole strings in one pass. Encrypt and Decrypt differ only in the
 * direction they hand to Run, which checks the lengths, drives the OpenSSL calls and trims the
 * result. A failed check or OpenSSL call comes back as none.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// The numbers are what EVP_CipherInit_ex expects: 0 decrypts, 1 encrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key,
                               std::string_view iv) {
    // OpenSSL gets bare pointers without lengths, so a shorter key or IV would be read past its
    // end.
    if (key.size() != AesCbc::kKeyBytes || iv.size() != AesCbc::kIvBytes)
        return std::nullopt;
    // EVP counts in int; the margin keeps the padded size within it too.
    if (input.size() > static_cast<std::size_t>(INT_MAX - EVP_MAX_BLOCK_LENGTH))
        return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key),
                                      Bytes(iv), static_cast<int>(direction)) != 1) {
        return std::nullopt;
    }
    // Padding adds up to a full block: 5 bytes encrypt to 16, but 16 bytes encrypt to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    // When decrypting, the final call checks the padding, so its failure also discards what the
    // update already wrote.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view plain, std::string_view key,
                                           std::string_view iv) {
    return Run(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> AesCbc::Decrypt(std::string_view cipher, std::string_view key,
                                           std::string_view iv) {
    return Run(Direction::Decrypt, cipher, key, iv);
}

}  // namespace platform
