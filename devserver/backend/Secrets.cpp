/*
 * Makes random hex text and SHA-256 digests with OpenSSL and compares secrets, throwing
 * std::runtime_error when the library fails instead of returning a partial value.
 */
#include "devserver/backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devserver {
namespace {

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first, so the byte 0xA3 becomes "a3".
        hex += kDigits[data[i] >> 4];
        hex += kDigits[data[i] & 0x0F];
    }
    return hex;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no secure random bytes available");
    return ToHex(buffer.data(), buffer.size());
}

std::string HashPassword(std::string_view salt, std::string_view password) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // The chain stops at the first step that fails, and the throw waits until the context is
    // freed; freeing a null context does nothing.
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1 &&
              EVP_DigestUpdate(context, salt.data(), salt.size()) == 1 &&
              EVP_DigestUpdate(context, password.data(), password.size()) == 1 &&
              EVP_DigestFinal_ex(context, digest, &length) == 1;
    EVP_MD_CTX_free(context);
    if (!ok)
        throw std::runtime_error("password hashing failed");
    return ToHex(digest, length);
}

// An empty salt adds nothing to the digest, leaving the plain SHA-256 of the token.
std::string HashToken(std::string_view token) {
    return HashPassword({}, token);
}

// The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace devserver
