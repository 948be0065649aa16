/*
 * Checks how a player is signed in at start, from the values left in PlayerPrefs to the requests
 * sent and the values written back. The sign-in tests seed stored values and script replies before
 * Start, because the sign-in begins there, then step time and inspect requests, sign-ins,
 * analytics and the log. The order they expect is a stored reply first, then a login with stored
 * credentials, then the device account, which checks its email and either registers or logs in.
 * The other tests cover what those paths rest on: the encryption, the save time format and the
 * account derived from an identity.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/device/Device.h"
#include "online/auth/CryptographyService.h"
#include "online/auth/LocalUserAuthService.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/events/OnlineEvents.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using platform::FormFields;
using std::chrono::seconds;

using testing::DecryptStored;
using testing::EncryptStored;

// The leading :: is needed, because plain testing finds Glimmets::testing inside this namespace.
class SignInTest : public ::testing::Test {
protected:
    // The age counts back from now, so a larger one means an older session. The tests below rely
    // on what this seeds: the token "old" and the credentials "dev" and "pw".
    void StoreSession(int userId, const std::string& hashId, int expiresIn, seconds age) {
        backend.StoreSession(userId, hashId, expiresIn, static_cast<long>(age.count()));
    }
    // The first call of the sign-in (the version check aside).
    std::string FirstSignInPath() {
        // The version check is skipped wherever it falls in the order. With no other request the
        // result is "", which equals no real path, so a comparison fails instead of crashing.
        for (const auto& path : backend.Paths())
            if (path != "/required/version")
                return path;
        return "";
    }
    // The device account the test world's device identifier gives.
    static DeviceAccount ThisDevice() {
        return UserAuthCanvasService::DeviceAccountOf(engine::Device::uniqueIdentifier(),
                                                      "device.glimmets.example");
    }
    FormFields DeviceForm() const {
        DeviceAccount account = ThisDevice();
        return {{"u", account.username}, {"p", account.password}, {"e", account.email}};
    }
    void Start() { backend.Start(); }
    const AnalyticsData* Analytics(const std::string& name) const {
        // Finds the first event of that name. The pointer refers into backend.analytics, so use it
        // before further steps add events.
        for (const auto& event : backend.analytics)
            if (event.GetEventName() == name)
                return &event;
        return nullptr;
    }
    static AnalyticsValue Entry(const AnalyticsData& event, const std::string& key) {
        for (const auto& entry : event.Entries)
            if (entry.Key == key)
                return entry.Value;
        // A missing key gives monostate, which differs from every real value, so callers can
        // compare without asking first whether the entry exists.
        return std::monostate{};
    }

    testing::BackendWorld backend;
    // Refers to the world's own list, so sign-ins that happen later show up here. It must stay
    // declared after backend, which it is bound to.
    const std::vector<UserInfoData>& signedIn = backend.signIns;
};

// One stored session and the first request it should lead to. A path of /glimmets means that the
// stored reply was reused, and /v1/user/login that it was passed over.
struct DecisionCase {
    const char* name;
    int userId;
    const char* hashId;
    int expiresIn;
    long ageSeconds;
    const char* firstPath;
};

// Pins the edge of the reuse window. With an expiresIn of 86400 a reply aged 82800 seconds, which
// is 3600 short of expiry, is still used, and one second more sends a login. A token lasting just
// 3600 seconds is therefore not reused even at age 0. A missing user id, an empty hash id or a
// negative age rules the reply out as well.
TEST(SignInDecisionTest, AStoredReplyIsReusedOnlyWithinItsWindow) {
    const DecisionCase cases[] = {
        {"fresh", 7, "H7", 86400, 82000, "/glimmets"},
        {"at the window's end", 7, "H7", 86400, 82800, "/glimmets"},
        {"past the window", 7, "H7", 86400, 82801, "/v1/user/login"},
        {"an hour's token", 7, "H7", 3600, 0, "/v1/user/login"},
        {"no user id", 0, "H7", 86400, 10, "/v1/user/login"},
        {"no hash id", 7, "", 86400, 10, "/v1/user/login"},
        {"saved in the future", 7, "H7", 86400, -60, "/v1/user/login"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the requests of one case out of the next.
        testing::BackendWorld world;
        PlayerPrefs::SetString(StoredSession::kUserInfoKey,
                               EncryptStored(testing::LoginReply(c.userId, c.hashId, c.expiresIn)));
        world.StoreSaveTime(c.ageSeconds);
        // Credentials are present in each case, so a reply that is passed over leads to a login
        // and not to the device account's email check.
        world.StoreCredentials();
        world.Start();
        world.Frames(3);
        auto paths = world.Paths();
        // Without the version check, front() is the first call of the sign-in. The assertion below
        // must come before front(), which is undefined on an empty list.
        std::erase(paths, "/required/version");
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths.front(), c.firstPath);
        if (std::string(c.firstPath) == "/v1/user/login") {
            auto logins = world.RequestsTo("/v1/user/login");
            ASSERT_EQ(logins.size(), 1u);
            EXPECT_EQ(logins[0].form, (FormFields{{"u", "dev"}, {"p", "pw"}}));
        }
    }
}

TEST_F(SignInTest, AReusedReplyStartsTheSessionWithoutAnyWrite) {
    StoreSession(7, "H7", 86400, seconds(100));
    // Encrypted text is compared as it stands, so even rewriting the same session in another form
    // would show.
    std::string before = PlayerPrefs::GetString(StoredSession::kUserInfoKey);
    Start();
    // The sign-in is complete before a single frame has run, as no reply has to be awaited.
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0].token, "old");
    backend.Frames(2);
    auto profile = backend.RequestsTo("/v2/user/profile");
    ASSERT_EQ(profile.size(), 1u);
    // The profile is asked for by hash id, not by the numeric id 7, and carries the stored token.
    EXPECT_EQ(profile[0].form, (FormFields{{"u", "H7"}}));
    EXPECT_EQ(profile[0].headers, (platform::HttpHeaders{{"Authorization", "Bearer old"}}));
    EXPECT_EQ(PlayerPrefs::GetString(StoredSession::kUserInfoKey), before);
    EXPECT_FALSE(backend.Get<UserAuthCanvasService>().authCanvas->activeSelf());
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Logged in user id: 7"));
    // The closing quote is part of the search, so it finds the token as it would end in logged
    // JSON, not any word "old".
    EXPECT_FALSE(backend.world.log().Contains("old\""));
}

TEST_F(SignInTest, ARenewedLoginRewritesTheSessionAndForgetsTheEmail) {
    // A 3600 second token is too short to be reused, which forces the login.
    StoreSession(7, "H7", 3600, seconds(10));
    backend.Reply("/v1/user/login", testing::LoginReply(7, "H7", 86400, "new-token"));
    Start();
    backend.Step(0.2);

    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0].token, "new-token");
    std::string storedInfo = PlayerPrefs::GetString(StoredSession::kUserInfoKey);
    // Readable JSON would begin with a brace, a character that Base64 does not have.
    EXPECT_NE(storedInfo.front(), '{');
    EXPECT_EQ(
        DecryptStored(storedInfo),
        R"({"token":"new-token","expiresIn":86400,"id":"login-7","user":{"id":7,"hashId":"H7"}})");
    // A login by user name knows no email, so the stored one becomes null while name and password
    // stay.
    EXPECT_EQ(DecryptStored(PlayerPrefs::GetString(StoredSession::kAuthValuesKey)),
              R"({"userName":"dev","email":null,"password":"pw"})");
    auto saved = StoredSession::DecodeSaveTime(PlayerPrefs::GetString(StoredSession::kSaveTimeKey));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, backend.world.clock().UtcNow());
    // Only registering sets the tutorial state. A login leaves the key absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialStateHolder"));
    const AnalyticsData* login = Analytics("login");
    ASSERT_NE(login, nullptr);
    // The comparison covers the type as well as the value: an int64 holding 1 would not equal this
    // int32.
    EXPECT_EQ(Entry(*login, "result"), AnalyticsValue(std::int32_t{1}));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(Entry(*login, "response_time")));
    EXPECT_FALSE(backend.world.log().Contains("new-token"));
    EXPECT_FALSE(backend.world.log().Contains("\"pw\""));
}

// An accepted email check means that the account is new, so the same form goes on to register.
// Afterwards the full credentials are stored, email included, and the tutorial state is set to its
// first value.
TEST_F(SignInTest, WithNothingStoredTheDeviceAccountRegisters) {
    backend.Reply("/v1/user/checkEmail", "");
    backend.Reply("/v1/user/register", testing::LoginReply(12, "H12"));
    Start();
    backend.Step(0.3);

    EXPECT_NE(Analytics("terms_and_services_shown"), nullptr);
    EXPECT_EQ(backend.RequestsTo("/v1/user/checkEmail")[0].form, DeviceForm());
    ASSERT_EQ(backend.RequestsTo("/v1/user/register").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/v1/user/register")[0].form, DeviceForm());
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0].user->hashId, "H12");
    EXPECT_EQ(PlayerPrefs::GetString("TutorialStateHolder"), "PveTutorial");
    DeviceAccount account = ThisDevice();
    EXPECT_EQ(DecryptStored(PlayerPrefs::GetString(StoredSession::kAuthValuesKey)),
              R"({"userName":")" + account.username + R"(","email":")" + account.email +
                  R"(","password":")" + account.password + R"("})");
    const AnalyticsData* registered = Analytics("register");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(Entry(*registered, "result"), AnalyticsValue(std::int32_t{1}));
    auto& canvas = backend.Get<UserAuthCanvasService>();
    EXPECT_TRUE(canvas.isActive);
    EXPECT_TRUE(canvas.authCanvas->activeSelf());
    // The panel has to exist, as it was shown on the way, but it is hidden again by now while the
    // canvas around it stays active.
    ASSERT_TRUE(canvas.termsAndServicesPanel);
    EXPECT_FALSE(canvas.termsAndServicesPanel->activeSelf());
}

TEST_F(SignInTest, AnExistingDeviceAccountLogsInWithTheCheckedForm) {
    // A value set beforehand shows that logging in to an existing account does not restart the
    // tutorial, as registering would.
    PlayerPrefs::SetString("TutorialStateHolder", "Done");
    // The 409 to the email check is the sign that the account exists and turns the flow to login.
    backend.Reply("/v1/user/checkEmail", "taken", 409, "Conflict");
    backend.Reply("/v1/user/login", testing::LoginReply(12, "H12"));
    Start();
    backend.Step(0.3);

    EXPECT_TRUE(backend.RequestsTo("/v1/user/register").empty());
    ASSERT_EQ(backend.RequestsTo("/v1/user/login").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/v1/user/login")[0].form, DeviceForm());
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("TutorialStateHolder"), "Done");
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Username exists, try logging in."));
}

// A refusal, unlike a missing reply, proves the stored credentials useless, so both stored values
// go. The two login replies are used in the order scripted: the 403 for the stored user, the
// success for the device account.
TEST_F(SignInTest, ARefusedLoginDeletesTheSessionThenTheDeviceAccountSignsIn) {
    StoreSession(7, "H7", 3600, seconds(10));
    backend.Reply("/v1/user/login", "wrong password", 403, "Forbidden");
    backend.Reply("/v1/user/checkEmail", "taken", 409, "Conflict");
    backend.Reply("/v1/user/login", testing::LoginReply(12, "H12"));
    Start();
    backend.Step(0.1);

    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kAuthValuesKey));
    // The device account does not follow at once. Nothing is sent at 0.1 seconds, and the check
    // has gone out by 0.7, so a step that is too long here would hide the pause.
    EXPECT_TRUE(backend.RequestsTo("/v1/user/checkEmail").empty());
    const AnalyticsData* login = Analytics("login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Entry(*login, "result"), AnalyticsValue(std::int32_t{0}));

    backend.Step(0.6);
    EXPECT_EQ(backend.RequestsTo("/v1/user/checkEmail").size(), 1u);
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0].user->hashId, "H12");
    EXPECT_TRUE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
}

// Silence says nothing about the credentials, so the session is kept and the same login is
// repeated.
TEST_F(SignInTest, ALoginWithoutReplyKeepsTheSessionAndTriesAgain) {
    StoreSession(7, "H7", 3600, seconds(10));
    std::string stored = PlayerPrefs::GetString(StoredSession::kUserInfoKey);
    backend.NoReply("/v1/user/login");
    backend.NoReply("/v1/user/login");
    backend.Reply("/v1/user/login", testing::LoginReply(7, "H7"));
    Start();
    backend.Step(0.4);
    // Looked at before the retries, because the successful third login may rewrite the stored
    // value.
    EXPECT_EQ(PlayerPrefs::GetString(StoredSession::kUserInfoKey), stored);
    // One attempt after 0.4 seconds and three after 2.4 show that retries are spaced out.
    EXPECT_EQ(backend.RequestsTo("/v1/user/login").size(), 1u);
    backend.Step(2);

    auto logins = backend.RequestsTo("/v1/user/login");
    ASSERT_EQ(logins.size(), 3u);
    for (const auto& login : logins)
        EXPECT_EQ(login.form, (FormFields{{"u", "dev"}, {"p", "pw"}}));
    EXPECT_TRUE(backend.RequestsTo("/v1/user/checkEmail").empty());
    EXPECT_EQ(signedIn.size(), 1u);
}

TEST_F(SignInTest, AnUnreadableStoredValueIsDiscardedWithAWarning) {
    // The two values fail at different stages: this one is not even Base64, while the credentials
    // decrypt well but hold JSON that breaks off.
    PlayerPrefs::SetString(StoredSession::kUserInfoKey, "not base64 at all");
    backend.StoreSaveTime(10);
    PlayerPrefs::SetString(StoredSession::kAuthValuesKey, EncryptStored("[1,2"));
    Start();
    backend.Frames(3);

    EXPECT_TRUE(backend.world.log().Contains(
        LogLevel::Warning, "The stored \"userInfo\" cannot be read and is discarded"));
    EXPECT_TRUE(backend.world.log().Contains(
        LogLevel::Warning, "The stored \"authValues\" cannot be read and is discarded"));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kAuthValuesKey));
    // With both values gone nothing is left to log in with, so the device account is next.
    EXPECT_EQ(FirstSignInPath(), "/v1/user/checkEmail");
}

TEST_F(SignInTest, AStoredValueThatIsNotUtf8IsDiscarded) {
    // The bytes ff and fe never occur in UTF-8. The text encrypts and decrypts without trouble, so
    // it is the check of the decrypted text that must reject it.
    PlayerPrefs::SetString(StoredSession::kUserInfoKey, EncryptStored("{\"token\":\"\xff\xfe\"}"));
    backend.StoreSaveTime(10);
    backend.StoreCredentials();
    Start();
    backend.Frames(3);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    EXPECT_EQ(FirstSignInPath(), "/v1/user/login");
}

TEST(CryptographyServiceTest, EncryptsToBase64AndBack) {
    testing::BackendWorld backend;
    backend.Start(false);
    const auto& crypto = backend.Get<CryptographyService>();
    // Padding always adds at least one byte, so empty text becomes one block of 16 bytes, and
    // Base64 turns 16 bytes into 24 characters.
    EXPECT_EQ(crypto.AESEncryption("")->size(), 24u);
    // Letters of two and four UTF-8 bytes show that the text is handled as bytes, without loss.
    const std::string text = "{\"name\":\"Glimmet \xc3\xbc \xf0\x9f\x90\xb8\"}";
    auto cipher = crypto.AESEncryption(text);
    ASSERT_TRUE(cipher);
    EXPECT_TRUE(platform::Base64::Decode(*cipher));
    EXPECT_EQ(crypto.AESDecryption(*cipher), text);
    EXPECT_EQ(DecryptStored(*cipher), text);
    EXPECT_EQ(crypto.AESDecryption("%%%"), std::nullopt);
    // Valid Base64 of exactly one block, so neither decoding nor length can reject it. It fails
    // only once decrypted.
    EXPECT_EQ(crypto.AESDecryption(platform::Base64::Encode("0123456789abcdef")), std::nullopt);
}

TEST(StoredSessionTest, TheSaveTimeIsTicksMarkedAsLocalTime) {
    using std::chrono::system_clock;
    // Ticks are 100 nanoseconds counted from year 1, which puts 1970 at 621355968000000000. The
    // local mark is the top bit, so read as a signed number the value is that count minus
    // 9223372036854775808.
    EXPECT_EQ(StoredSession::EncodeSaveTime(system_clock::time_point{}), "-8602016068854775808");
    auto now = system_clock::time_point(std::chrono::milliseconds(1735300000123));
    EXPECT_EQ(StoredSession::DecodeSaveTime(StoredSession::EncodeSaveTime(now)), now);
    // A positive number has the top bit clear.
    EXPECT_EQ(StoredSession::DecodeSaveTime("638712345678901234"), std::nullopt);  // no mark
    EXPECT_EQ(StoredSession::DecodeSaveTime("12ab"), std::nullopt);
    EXPECT_EQ(StoredSession::DecodeSaveTime(""), std::nullopt);
}

struct IdentityCase {
    const char* identity;
    const char* username;
    const char* password;
};

// Hyphens are dropped, the rest is cut or filled with zeros to 20 characters for the user name,
// and the password is its first 15. So "ab-c" becomes "abc" and 17 zeros. Letter case is kept, and
// an empty identity still gives a full account. Changing this rule would cut players off from
// accounts made under it.
TEST(DeviceAccountTest, TheAccountIsDerivedFromTheIdentity) {
    const IdentityCase cases[] = {
        {"0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d", "0a1b2c3d4e5f6a7b8c9d", "0a1b2c3d4e5f6a7"},
        {"0123456789ABCDEF0123", "0123456789ABCDEF0123", "0123456789ABCDE"},
        {"ab-c", "abc00000000000000000", "abc000000000000"},
        {"", "00000000000000000000", "000000000000000"},
    };
    for (const auto& c : cases) {
        DeviceAccount account = UserAuthCanvasService::DeviceAccountOf(c.identity, "mail.test");
        EXPECT_EQ(account.username, c.username) << c.identity;
        EXPECT_EQ(account.password, c.password) << c.identity;
        EXPECT_EQ(account.email, std::string(c.username) + "@mail.test");
    }
}

TEST(DeviceAccountTest, TheConfiguredIdentityIsUsed) {
    testing::BackendWorld backend;
    backend.Start(false);
    // Drops the requests of the start, so that just the two checks below are counted.
    backend.ClearRecords();
    auto& canvas = backend.Get<UserAuthCanvasService>();
    canvas._userType = UserType::Manual;
    canvas._manualId = "manual-identity-0000-1111";
    canvas.ByPassRegistrationWithDeviceID();
    canvas._userType = UserType::Predefined;
    canvas.ByPassRegistrationWithDeviceID();
    auto checks = backend.RequestsTo("/v1/user/checkEmail");
    ASSERT_EQ(checks.size(), 2u);
    // The user name is the first form field. "manual-identity-0000-1111" loses its hyphens and its
    // last two digits to fit 20 characters.
    EXPECT_EQ(checks[0].form->at(0).second, "manualidentity000011");
    EXPECT_EQ(checks[1].form->at(0).second, "0123456789ABCDEF0123");
}

}  // namespace
}  // namespace Glimmets
