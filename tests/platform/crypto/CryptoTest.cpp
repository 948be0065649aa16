/*
 * Pins the AES-CBC, Base64, random-byte and SHA-256 helpers to fixed vectors and to their failure
 * results. The cipher tests share one key, IV and plain text, and go through Base64 so that binary
 * output can be compared as text. Bad input is expected to give an empty optional, which is why
 * results are tested before they are dereferenced.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

namespace platform {
namespace {

// Vectors fixed with the openssl command line:
//   printf '<plain>' | openssl enc -aes-256-cbc -K <hex of kKey> -iv <hex of kIv> -base64 -A
constexpr std::string_view kKey = "GlimmetsSessionKey0123456789abcd";
// 16 characters, one AES block; the key above has the 32 that AES-256 needs.
constexpr std::string_view kIv = "1234567890123456";
constexpr std::string_view kPlain = R"({"userName":"dev","password":"p@ss w0rd"})";
constexpr std::string_view kCipherBase64 =
    "MGbbr7yozYijRbEtm5WSFAPgvIAeroxJIAN5JZ2ju5f241vCHkHdTXYrpoXLGMyk";
constexpr std::string_view kEmptyCipherBase64 = "c0EMRkU9E3xw6FeMJXd6bw==";

std::string EncryptToBase64(std::string_view plain) {
    auto cipher = AesCbc::Encrypt(plain, kKey, kIv);
    return cipher ? Base64::Encode(*cipher) : "<failed>";
}

TEST(AesCbcTest, AgreesWithOpensslVectors) {
    EXPECT_EQ(EncryptToBase64(kPlain), kCipherBase64);
    EXPECT_EQ(EncryptToBase64(""), kEmptyCipherBase64);  // one block, 24 characters

    auto cipher = Base64::Decode(kCipherBase64);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(AesCbc::Decrypt(*cipher, kKey, kIv), std::string(kPlain));
}

TEST(AesCbcTest, RoundTripsEveryLengthAroundTheBlockSize) {
    for (std::size_t length = 0; length <= 33; ++length) {
        std::string plain(length, 'x');
        auto cipher = AesCbc::Encrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher);
        // Padding adds 1 to 16 bytes, so a full block still grows: length 15 gives 16 bytes, 16
        // gives 32 and 33 gives 48.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(AesCbc::Decrypt(*cipher, kKey, kIv), plain);
    }
}

TEST(AesCbcTest, BadInputFailsInsteadOfReturningGarbage) {
    std::string cipher = *Base64::Decode(kCipherBase64);
    std::string tamperedLastBlock = cipher;
    // In CBC a changed byte in the last cipher block scrambles that whole block of plain text,
    // padding included, so the padding check fails. Fixed inputs keep this result the same on each
    // run.
    tamperedLastBlock.back() ^= 0x5A;

    // This key also has 32 characters, so the failure comes from decrypting and not from the
    // length check.
    EXPECT_FALSE(AesCbc::Decrypt(cipher, "WrongSessionKey00123456789abcdef", kIv));
    EXPECT_FALSE(AesCbc::Decrypt(tamperedLastBlock, kKey, kIv));
    EXPECT_FALSE(AesCbc::Decrypt(cipher.substr(0, 20), kKey, kIv));  // not whole blocks
    EXPECT_FALSE(AesCbc::Decrypt("", kKey, kIv));
    EXPECT_FALSE(AesCbc::Encrypt("text", kKey.substr(1), kIv));
    EXPECT_FALSE(AesCbc::Encrypt("text", kKey, kIv.substr(1)));
    EXPECT_FALSE(AesCbc::Decrypt(cipher, kKey, std::string(kIv) + "0"));
}

TEST(Base64Test, EncodesAndDecodesKnownVectors) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // One, two and nine bytes give two, one and no padding characters. The last case needs its
    // explicit length 3, because a plain literal would end at the zero byte; its text also uses
    // both + and /.
    const Case cases[] = {
        {"", ""},
        {"G", "Rw=="},
        {"Gl", "R2w="},
        {"Glimmets!", "R2xpbW1ldHMh"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, RejectsTextThatIsNotBase64) {
    // The last entry is four bytes long, so a length check alone would let it through.
    for (std::string_view text : {"R2w", "R2w==", "R===", "====", "R2w*", "R2=w", "R2 w", "R2w=\n",
                                  "AP/+AP/+A", "\xc3\xa9\xc3\xa9"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(SecureRandomTest, GivesTheRequestedNumberOfDistinctBytes) {
    auto first = SecureRandom::Bytes(32);
    auto second = SecureRandom::Bytes(32);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    // Two equal 32-byte results by chance have odds of 1 in 2^256.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(SecureRandom::Bytes(0), std::string());
}

TEST(Sha256Test, AgreesWithKnownDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace platform
