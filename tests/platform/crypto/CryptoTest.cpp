/*
 * Checks the MD5, PBKDF2, AES-CBC and Base64 helpers against known results, round trips and input
 * they must refuse. Keys, vectors and digests are written as hex text, and two small helpers turn
 * that into bytes and back. A refusal shows as an empty result, which the tests read as false.
 */
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

using namespace brindo;

namespace {

Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    // Takes two digits at a time, so "6bc1" gives the bytes 6b and c1; an odd last digit is left
    // out.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(ByteView bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : bytes) {
        // The high half comes first, and small values keep their zero: 12 gives "0c".
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0f];
    }
    return hex;
}

} // namespace

TEST(Md5Test, DigestsAreLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5::Hex("\xed\x95\x9c"), "f7ad7dea32e2e9f801a2e8472e4089a5") << "Korean 한 as UTF-8";
}

TEST(Pbkdf2Test, MatchesThePublishedHmacSha1Vectors)
{
    struct Case {
        std::string passPhrase;
        std::string salt;
        int iterations;
        std::size_t length;
        std::string derived;
    };
    // SHA-1 yields 20 bytes at a time, so the 25-byte case needs a second block, of which only 5
    // bytes are kept.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const Case& c : cases) {
        auto derived = Pbkdf2::HmacSha1(c.passPhrase, AsBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(derived) << c.passPhrase;
        EXPECT_EQ(ToHex(*derived), c.derived) << c.passPhrase << " x" << c.iterations;
    }
    // Zero iterations and a length of zero are both refused.
    EXPECT_FALSE(Pbkdf2::HmacSha1("password", AsBytes("salt"), 0, 20));
    EXPECT_FALSE(Pbkdf2::HmacSha1("password", AsBytes("salt"), 1, 0));
}

TEST(AesCbcTest, EncryptsTheStandardCbcVectorsAndPadsAWholeBlock)
{
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    struct Case {
        std::string key;
        std::string firstBlock;
    };
    // The keys have 16, 24 and 32 bytes, one for each AES key size.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    for (const Case& c : cases) {
        const Bytes key = FromHex(c.key);
        auto cipher = AesCbc::Encrypt(plain, key, iv);
        ASSERT_TRUE(cipher) << c.key;
        ASSERT_EQ(cipher->size(), 32u) << "a whole block of padding follows a whole block of text";
        // Only the first block is compared, as the vector has no padding; the second block is the
        // padding that Encrypt adds.
        EXPECT_EQ(ToHex(ByteView(*cipher).first(16)), c.firstBlock);
        EXPECT_EQ(AesCbc::Decrypt(*cipher, key, iv), plain);
    }
}

TEST(AesCbcTest, RoundTripsEveryLengthAroundABlock)
{
    const Bytes key(32, 0x42);
    const Bytes iv(16, 0x24);
    // Lengths 0 to 33 fall below, on and just past the ends of the first and second block.
    for (std::size_t length = 0; length <= 33; ++length) {
        Bytes plain(length);
        // Multiplying by 37 gives every position its own value, so swapped or shifted bytes would
        // show.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37);
        auto cipher = AesCbc::Encrypt(plain, key, iv);
        ASSERT_TRUE(cipher);
        // Padding always adds 1 to 16 bytes: 15 bytes grow to 16, 16 to 32 and 33 to 48.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(AesCbc::Decrypt(*cipher, key, iv), plain) << length;
    }
}

TEST(AesCbcTest, RefusesWrongKeysIvsLengthsAndPadding)
{
    const Bytes key(32, 1);
    const Bytes iv(16, 2);
    // The text is exactly 16 bytes, so the cipher text is one block of text and one of padding, 32
    // bytes in all.
    const Bytes cipher = *AesCbc::Encrypt(AsBytes("some secret text"), key, iv);

    EXPECT_FALSE(AesCbc::Encrypt(AsBytes("x"), Bytes(31, 1), iv)) << "key of 31 bytes";
    EXPECT_FALSE(AesCbc::Encrypt(AsBytes("x"), key, Bytes(15, 2))) << "IV of 15 bytes";
    EXPECT_FALSE(AesCbc::Decrypt(ByteView(cipher).first(cipher.size() - 1), key, iv)) << "not whole blocks";
    EXPECT_FALSE(AesCbc::Decrypt({}, key, iv)) << "no block at all";
    Bytes otherKey = key;
    otherKey[0] ^= 0x80;
    auto foreign = AesCbc::Decrypt(cipher, otherKey, iv);
    // A wrong key usually ruins the padding, but by chance the last bytes can still look valid.
    // Either a refusal or a different text is therefore accepted.
    EXPECT_TRUE(!foreign || *foreign != ToBytes("some secret text"));
    Bytes badPadding = cipher;
    // Index 32 - 17 = 15 is the last byte of the first block, which CBC combines by XOR with the
    // last byte of the second. The padding byte 16 becomes 17, more than a block holds, so it must
    // be refused.
    badPadding[badPadding.size() - 17] ^= 0x01; // flips the last padding byte through CBC
    EXPECT_FALSE(AesCbc::Decrypt(badPadding, key, iv));
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors)
{
    // The lengths cover both amounts of padding and none. The bytes FB FF give + and /, the two
    // signs that are neither letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain)) << encoded;
    }
    // Covers every byte value; 256 is one more than a multiple of three, so the text ends in two
    // padding signs.
    Bytes every(256);
    for (int i = 0; i < 256; ++i) every[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(every)), every);
}

TEST(Base64Test, RefusesTextOutsideTheStrictForm)
{
    // Covers missing, excess and misplaced padding, whitespace, foreign signs and the URL
    // alphabet. "Zh==" and "Zm9=" look well formed but have bits set that no byte uses: h is 33,
    // binary 100001, and its last four bits must be zero, as they are in "Zg==".
    for (const char* text : {"Zg=", "Zg", "Zm9v!A==", "Z===", "====", "Zg==Zg==", "Zm9v YmFy", "Zm9v\nYmFy", "Zh==",
                             "Zm9=", "Zm-_"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}
