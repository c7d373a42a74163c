/*
 * Checks the encrypted preferences against outside tools: openssl, md5sum and base64, run through
 * a shell, rebuild the names and texts that the store should produce. A value is stored under the
 * MD5 of user id, logical key and a derived suffix, and its text is encrypted together with an MD5
 * tag that is compared on reading. Whatever fails on the way reads as absent and gives the
 * caller's default. The id, the secrets and the culture are shared by the whole program, so the
 * fixture sets them back around each test. The last test covers the AES helper alone.
 */
#include "platform/locale/CultureInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/AES.h"
#include "storage/EncryptedPlayerPrefs.h"

#include "StorageFixture.h"
#include "toolkit/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

using namespace brindo;

namespace {

// Standard output of a shell command (the tests hand fixed, quoted texts only).
std::string Shell(const std::string& command)
{
    // The pipe is closed when the function returns. If it could not be opened, the pointer is
    // null, the loop is skipped and the result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

std::string HexOf(const std::array<std::uint8_t, 8>& bytes)
{
    // Sixteen digits and the final zero. Each call writes two digits and a zero that the next one
    // overwrites; the byte 10 becomes "0a".
    char text[17];
    for (std::size_t i = 0; i < bytes.size(); ++i) std::snprintf(text + 2 * i, 3, "%02x", bytes[i]);
    return text;
}

// `openssl kdf` prints the derived bytes as "AB:CD:..."; this gives "abcd...".
std::string DeriveWithOpenSsl(const std::string& passPhrase, int length)
{
    // Default settings, the same as the constructor configures, so the result matches the store
    // only while no test has configured others.
    const EncryptedPrefsSettings settings;
    std::string hex = Shell("openssl kdf -keylen " + std::to_string(length) + " -kdfopt digest:SHA1 -kdfopt 'pass:" +
                            passPhrase + "' -kdfopt hexsalt:" + HexOf(settings.salt) + " -kdfopt iter:1000 PBKDF2");
    std::erase(hex, ':');
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

class EncryptedPlayerPrefsTest : public brindo::testing::StorageTest {
protected:
    EncryptedPlayerPrefsTest()
    {
        PlayerPrefs::Load();
        // An empty argument stands for the default secrets, undoing what an earlier test may have
        // configured.
        EncryptedPlayerPrefs::Configure({});
        EncryptedPlayerPrefs::UniqueId.clear();
    }
    ~EncryptedPlayerPrefsTest() override
    {
        EncryptedPlayerPrefs::UniqueId.clear();
        // One test switches to German number formatting, which would otherwise change how later
        // tests write and read decimals.
        CultureInfo::ResetCurrentCulture();
    }

    static std::string StoredUnder(const std::string& key)
    {
        // The name is built without a user id, which fits because the constructor has cleared it.
        return PlayerPrefs::GetString(EncryptedPlayerPrefs::MakeHash(key + SaltForKey()));
    }
    static std::string SaltForKey()
    {
        const EncryptedPrefsSettings settings;
        // The sixteen derived bytes are used as Base64 text, not as raw bytes: five groups of
        // three and a padded rest give 6 x 4 = 24 characters.
        return Shell("openssl kdf -binary -keylen 16 -kdfopt digest:SHA1 -kdfopt 'pass:" + settings.namePassPhrase +
                     "' -kdfopt hexsalt:" + HexOf(settings.salt) + " -kdfopt iter:1000 PBKDF2 | base64");
    }
};

} // namespace

TEST_F(EncryptedPlayerPrefsTest, StorageNamesAreTheMd5OfIdKeyAndTheDerivedSuffix)
{
    const std::string suffix = SaltForKey();
    // Stops here when the command gave nothing, for example because openssl is not installed; the
    // hashes below would then be built on an empty suffix.
    ASSERT_EQ(suffix.size(), 24u);
    EncryptedPlayerPrefs::SetString("KEY_UNIQUE_ID", "player-7");
    EXPECT_TRUE(PlayerPrefs::HasKey(Shell("printf '%s' 'KEY_UNIQUE_ID" + suffix + "' | md5sum | cut -c1-32")));
    EXPECT_FALSE(PlayerPrefs::HasKey("KEY_UNIQUE_ID")) << "the logical key never appears";

    // The id goes in front of the logical key without a separator, so the hashed text starts with
    // user42KEY_LOGIN_STATE.
    EncryptedPlayerPrefs::UniqueId = "user42";
    EncryptedPlayerPrefs::SetInt("KEY_LOGIN_STATE", 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(Shell("printf '%s' 'user42KEY_LOGIN_STATE" + suffix + "' | md5sum | cut -c1-32")));
}

TEST_F(EncryptedPlayerPrefsTest, StoredValuesDecryptWithTheOpenSslToolToTextAndItsTag)
{
    const EncryptedPrefsSettings settings;
    // One derivation supplies both secrets: 48 bytes are 96 hex digits, of which the first 64 are
    // the 32-byte key and the last 32 the 16-byte initialisation vector.
    const std::string stream = DeriveWithOpenSsl(settings.cipherPassPhrase, 48);
    ASSERT_EQ(stream.size(), 96u);
    const std::string key = stream.substr(0, 64);
    const std::string iv = stream.substr(64, 32);

    // Text outside ASCII shows that hash and cipher work on the same bytes as the command line
    // tools.
    EncryptedPlayerPrefs::SetString("greeting", "안녕 Brindo");
    const std::string stored = StoredUnder("greeting");
    ASSERT_FALSE(stored.empty());
    // The stored text is one line of Base64, which is what -A tells openssl to expect.
    const std::string plain = Shell("printf '%s' '" + stored + "' | openssl enc -d -aes-256-cbc -base64 -A -K " + key +
                                    " -iv " + iv);
    // The decrypted text is the value followed directly by its 32-digit MD5, the tag that reading
    // checks.
    EXPECT_EQ(plain, "안녕 Brindo" + EncryptedPlayerPrefs::MakeHash("안녕 Brindo"));
    EXPECT_EQ(EncryptedPlayerPrefs::MakeHash("안녕 Brindo"), Shell("printf '%s' '안녕 Brindo' | md5sum | cut -c1-32"));
}

TEST_F(EncryptedPlayerPrefsTest, TypedValuesRoundTripAndSurviveAReload)
{
    EncryptedPlayerPrefs::SetInt("int", -123);
    EncryptedPlayerPrefs::SetFloat("float", 2.5f);
    EncryptedPlayerPrefs::SetString("string", "Yatzy!");
    EncryptedPlayerPrefs::SetBool("bool", true);
    EncryptedPlayerPrefs::SetColour("colour", {0.25f, 0.5f, 0.75f, 1});
    EncryptedPlayerPrefs::SetColour32("colour32", {1, 2, 3, 255});
    EncryptedPlayerPrefs::SetVector2("v2", {1.5f, -2});
    EncryptedPlayerPrefs::SetVector3("v3", {1, 2, 3});
    EncryptedPlayerPrefs::SetVector4("v4", {1, 2, 3, 4});
    EncryptedPlayerPrefs::SetRect("rect", {10, 20, 30, 40});
    EncryptedPlayerPrefs::SetQuaternion("spin", Quaternion::Euler({10, 20, 30}));
    // No save is asked for between the setters and this reload, so the checks below also show that
    // none is needed.
    PlayerPrefs::Load();

    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("int"), -123);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("float"), 2.5f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("string"), "Yatzy!");
    EXPECT_TRUE(EncryptedPlayerPrefs::GetBool("bool"));
    // A flag is kept as the word True, not as a number.
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("bool"), "True");
    EXPECT_EQ(EncryptedPlayerPrefs::GetColour("colour"), (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetColour32("colour32"), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetVector2("v2"), (Vector2{1.5f, -2}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetVector3("v3"), (Vector3{1, 2, 3}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetVector4("v4"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetRect("rect"), (Rect{10, 20, 30, 40}));
    // Rectangles have no format of their own: the four numbers are separate float entries, and the
    // height 40 is the one ending in -w.
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Rect:rect-w"), 40) << "a rectangle is the 4D vector of Rect:K";
    // A rotation is stored as its Euler angles in degrees, as the -z entry below shows. Converting
    // there and back rounds, hence the tolerance.
    const Vector3 angles = EncryptedPlayerPrefs::GetQuaternion("spin").EulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3f);
    EXPECT_NEAR(angles.y, 20, 1e-3f);
    EXPECT_NEAR(angles.z, 30, 1e-3f);
    EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat("Quaternion:spin-z"), 30, 1e-3f);
}

TEST_F(EncryptedPlayerPrefsTest, MissingOrUnreadableValuesGiveTheDefaults)
{
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("never"), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("never", 7), 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetColour("never"), Color::Clear());
    EXPECT_EQ(EncryptedPlayerPrefs::GetQuaternion("never"), Quaternion::Identity());
    // An empty text cannot be told from a missing one: reading it gives the fallback.
    EncryptedPlayerPrefs::SetString("empty", "");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("empty", "fallback"), "fallback");
    EncryptedPlayerPrefs::SetString("word", "seven");
    // The entry exists and decrypts, but its text is no number, so the default is returned instead
    // of an error.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("word", 5), 5);
    EXPECT_FALSE(EncryptedPlayerPrefs::GetBool("word", false));
    // Only the green entry is written; red, blue and alpha come from the default colour passed
    // below.
    EncryptedPlayerPrefs::SetFloat("colour-g", 0.5f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetColour("colour", {1, 1, 1, 1}), (Color{1, 0.5f, 1, 1}))
        << "each component falls back on its own";
    // The component is stored as a full integer and only cut when read: 300 - 256 = 44.
    EncryptedPlayerPrefs::SetInt("c32-r", 300);
    EXPECT_EQ(EncryptedPlayerPrefs::GetColour32("c32").r, 44) << "300 cut to 8 bits";
}

TEST_F(EncryptedPlayerPrefsTest, FloatsKeepSevenDigitsInTheCulturesForm)
{
    EncryptedPlayerPrefs::SetFloat("tenth", 0.1f);
    EncryptedPlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("tenth"), "0.1");
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("third"), "0.3333333");
    // Seven digits do not bring back every float: the value read is the one just below 1.0f /
    // 3.0f, so the check compares with the shortened literal.
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("third"), 0.3333333f);

    CultureInfo::SetCurrentCulture(CultureInfo("de-DE"));
    EncryptedPlayerPrefs::SetFloat("tenth", 0.1f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("tenth"), "0,1");
    // The comma is read back correctly because the same culture is still current.
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("tenth"), 0.1f);
}

TEST_F(EncryptedPlayerPrefsTest, TamperedForeignAndGarbledValuesReadAsAbsent)
{
    EncryptedPlayerPrefs::SetString("secret", "a value long enough to span several cipher blocks");
    const std::string name = EncryptedPlayerPrefs::MakeHash("secret" + SaltForKey());
    std::string stored = PlayerPrefs::GetString(name);
    // An edit in the first block still decrypts (the padding is in the last block) but breaks the tag.
    stored[2] = stored[2] == 'A' ? 'B' : 'A';
    // Makes sure the edited text still decrypts, so that the default below is due to the tag and
    // not to a decryption error.
    ASSERT_TRUE(EncryptedPlayerPrefs::Decrypt(stored));
    PlayerPrefs::SetString(name, stored);
    // Starts here so that only the reads below are counted.
    brindo::testing::LogCapture capture;
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("secret", "default"), "default");

    // Broken at different stages: two are not valid Base64, while QUJD decodes to three bytes, too
    // few for a cipher block of sixteen.
    for (const char* garbled : {"not base64!", "QUJD", "short"}) {
        PlayerPrefs::SetString(name, garbled);
        EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("secret"), "") << garbled;
    }
    // A number where the text belongs: the plain store says so.
    PlayerPrefs::SetInt(name, 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue("secret"), "");
    // One line for the edited value, three for the garbled texts and one for the number.
    ASSERT_EQ(capture.lines.size(), 5u) << "each unreadable value is logged";
    EXPECT_THAT(capture.lines[0].text, ::testing::HasSubstr("does not match its check"));

    EncryptedPlayerPrefs::SetInt("score", 99);
    EncryptedPrefsSettings other;
    // Only the cipher phrase changes. The storage name stays the same, so the entry is found but
    // cannot be read.
    other.cipherPassPhrase = "00000000000000000000000000000000";
    EncryptedPlayerPrefs::Configure(other);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("score", -1), -1) << "written under other secrets";
    EncryptedPlayerPrefs::Configure({});
    // The failed read did not remove or overwrite the entry, so it is readable again once the
    // secrets are back.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("score", -1), 99);
}

TEST_F(EncryptedPlayerPrefsTest, UniqueIdSeparatesUsers)
{
    EncryptedPlayerPrefs::UniqueId = "alice";
    EncryptedPlayerPrefs::SetInt("coins", 10);
    EncryptedPlayerPrefs::UniqueId = "bob";
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("coins"), 0);
    EncryptedPlayerPrefs::UniqueId = "alice";
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("coins"), 10);
}

TEST_F(EncryptedPlayerPrefsTest, ArraysKeepTheirLengthEntryAndOldTailElements)
{
    EncryptedPlayerPrefs::SetIntArray("scores", {5, 6, 7});
    // The shorter array rewrites the length and elements 0 and 1; nothing removes element 2, but
    // reading stops at the new length.
    EncryptedPlayerPrefs::SetIntArray("scores", {1, 2});
    EXPECT_EQ(EncryptedPlayerPrefs::GetIntArray("scores"), (std::vector<int>{1, 2}));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("PlayerPrefsArray:Int:scores2"), 7) << "the old element 2 stays";
    EXPECT_TRUE(EncryptedPlayerPrefs::GetStringArray("never").empty());

    // Thirteen elements, because the check needs an index of 12.
    std::vector<int> twelve(13, 0);
    twelve[12] = 12;
    EncryptedPlayerPrefs::SetIntArray("ab", twelve);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("PlayerPrefsArray:Int:ab12"), 12);
    // The index is appended to the name without a separator, so element 2 of ab1 and element 12 of
    // ab both become ab12, and this call overwrites the 12 with 21.
    EncryptedPlayerPrefs::SetIntArray("ab1", {0, 0, 21});
    EXPECT_EQ(EncryptedPlayerPrefs::GetIntArray("ab")[12], 21) << "ab + 12 and ab1 + 2 are one entry";

    EncryptedPlayerPrefs::SetQuaternionArray("spin", {Quaternion::Identity(), Quaternion::Identity(),
                                                      Quaternion::Identity(), Quaternion::Euler({0, 0, 45})});
    // The prefixes nest: the array gives the element its name with the index 3, and the rotation
    // adds its own prefix and the -z ending.
    EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat("Quaternion:PlayerPrefsArray:Quaternion:spin3-z"), 45, 1e-3f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetBoolArray("flags").size(), 0u);
    EncryptedPlayerPrefs::SetBoolArray("flags", {true, false, true});
    EXPECT_EQ(EncryptedPlayerPrefs::GetBoolArray("flags"), (std::vector<bool>{true, false, true}));
    EncryptedPlayerPrefs::SetRectArray("boxes", {{1, 2, 3, 4}});
    EXPECT_EQ(EncryptedPlayerPrefs::GetRectArray("boxes"), (std::vector<Rect>{{1, 2, 3, 4}}));
}

TEST_F(EncryptedPlayerPrefsTest, DeleteKeyRemovesOnlyThatEntryAndDeleteAllEverything)
{
    EncryptedPlayerPrefs::SetVector2("pos", {1, 2});
    // The same logical key can hold both, since a vector is stored under other names than a plain
    // integer. That is why deleting it removes only the integer.
    EncryptedPlayerPrefs::SetInt("pos", 3);
    PlayerPrefs::SetString("plain", "kept by someone else");
    EncryptedPlayerPrefs::DeleteKey("pos");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("pos", -1), -1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetVector2("pos"), (Vector2{1, 2}));
    // This empties the whole plain store, including entries written without encryption.
    EncryptedPlayerPrefs::DeleteAll();
    EXPECT_EQ(EncryptedPlayerPrefs::GetVector2("pos"), Vector2{});
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
}

TEST(AESTest, EncodesWithBase64KeysOfEachSizeAndNeverFails)
{
    const std::string iv = "AAECAwQFBgcICQoLDA0ODw=="; // 00 01 .. 0f
    // The three keys decode to 16, 24 and 32 bytes, the sizes of AES-128, AES-192 and AES-256.
    for (const char* key : {"K34VFiiu0qar9xWICc9PPA==", "jnOw99oOZFLIEPMrgJB55WL46tJSLGt7",
                            "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q="}) {
        const std::string cipher = AES::Encode("Brindo 주사위", iv, key);
        ASSERT_FALSE(cipher.empty()) << key;
        EXPECT_EQ(AES::Decode(cipher, iv, key), "Brindo 주사위");
    }
    const std::string key = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
    // Empty input and failure both give an empty text, so a caller cannot tell them apart by the
    // result.
    EXPECT_EQ(AES::Encode("", iv, key), "");
    EXPECT_EQ(AES::Decode("", iv, key), "");
    EXPECT_EQ(AES::Encode("text", iv, "c2hvcnQ="), "") << "a 5-byte key";
    EXPECT_EQ(AES::Encode("text", "not base64", key), "");
    EXPECT_EQ(AES::Decode("QUJD", iv, key), "") << "not whole blocks";
}
