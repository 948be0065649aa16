/*
 * Drives the e-mail login and registration forms and the registration request behind them. A form
 * checks its fields on submit and either shows a message or fires an event with the entered
 * values; the fixture collects those events. Failure events travel the other way and end as text
 * on the form. The registration tests call the request service directly, because submitting a form
 * sends no request here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "online/auth/LoginUserCanvas.h"
#include "online/auth/RegisterUserCanvas.h"
#include "online/auth/RegisterUserHttpRequestService.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/events/OnlineEvents.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FormFields;

// Shared by the request and the final log search, so both use the same text.
constexpr const char* kPassword = "Hunter2-secret";

// The sign-in canvas with one of its hidden e-mail forms opened, as a screen would open it.
class SignInFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start(false);
        // Requests and sign-ins of the start-up are dropped, so the tests can demand empty lists.
        backend.ClearRecords();
        backend.Get<LoginUserInputEnterEvent>().Subscribe(
            [this](LoginUserInput input) { logins.push_back(input); });
        backend.Get<RegisterUserInputEnterEvent>().Subscribe(
            [this](RegisterUserInput input) { registrations.push_back(input); });
        // Keeps the response code alone, which is what the failure cases compare.
        backend.Get<RegisterRequestFailedEvent>().Subscribe(
            [this](HttpFailedException e) { registerFailures.push_back(e.responseCode); });
    }
    template <class Form>
    Form& Open(const char* name) {
        // The form must still be hidden when it is opened, so a test opens a given form once and
        // reuses the reference. A missing form throws, because the ASSERT macros cannot be used in
        // a function that returns a value. The canvas and the form are both activated, since a
        // form under an inactive parent stays inactive, and a frame runs before the form is handed
        // out.
        engine::GameObject& canvas = *backend.Get<UserAuthCanvasService>().authCanvas;
        engine::Transform* form = canvas.transform().Find(name);
        if (!form)
            throw std::logic_error("form not placed");
        EXPECT_FALSE(form->gameObject().activeSelf());
        canvas.SetActive(true);
        form->gameObject().SetActive(true);
        backend.Frames(1);
        return *form->gameObject().GetComponent<Form>();
    }
    LoginUserCanvas& Login() { return Open<LoginUserCanvas>("LoginUserCanvas"); }
    RegisterUserCanvas& Register() { return Open<RegisterUserCanvas>("RegisterUserCanvas"); }
    static void Type(const engine::Ref<engine::TextInput>& input, const std::string& text) {
        input->SetText(text);
    }

    testing::BackendWorld backend;
    std::vector<LoginUserInput> logins;
    std::vector<RegisterUserInput> registrations;
    std::vector<int> registerFailures;
};

// Input for one submit, with the fields in form order: address and password for login; name,
// address and password for registration.
struct FieldsCase {
    const char* name;
    std::vector<std::string> fields;
    const char* feedback;  // empty when the fields are sent
};

TEST_F(SignInFormsTest, TheLoginFormSendsOnlyAnAddressAndALongEnoughPassword) {
    // The password cases sit on either side of the limit: "passwrd" has seven characters and is
    // refused, "password" has eight and passes.
    const FieldsCase cases[] = {
        {"no address", {"", "password1"}, "Fields can not be empty"},
        {"no password", {"pat@mail.example", ""}, "Fields can not be empty"},
        {"not an address", {"pat.mail.example", "password1"}, "Invalid mail address."},
        {"upper-case address", {"Pat@Mail.example", "password1"}, "Invalid mail address."},
        {"no top-level domain", {"pat@mail", "password1"}, "Invalid mail address."},
        {"seven characters",
         {"pat@mail.example", "passwrd"},
         "Password should be at least 8 characters."},
        {"eight characters", {"pat@mail.example", "password"}, ""},
    };
    // One form serves all cases, so feedback must be replaced on each submit. The last case
    // expects the earlier password message to be gone.
    LoginUserCanvas& form = Login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logins.clear();
        Type(form.loginIdInput, c.fields[0]);
        Type(form.passwordInput, c.fields[1]);
        form.submitButton->Click();
        EXPECT_EQ(form.feedbackText->text(), c.feedback);
        // Stops on a wrong count before the first entry is read: one event for accepted fields,
        // none when feedback is shown.
        ASSERT_EQ(logins.size(), std::string(c.feedback).empty() ? 1u : 0u);
        if (!logins.empty()) {
            EXPECT_EQ(logins[0].loginID, c.fields[0]);
            EXPECT_EQ(logins[0].password, c.fields[1]);
        }
    }
    EXPECT_TRUE(backend.Paths().empty());  // nothing handles the entered values
}

TEST_F(SignInFormsTest, TheRegisterFormChecksNameAddressAndPasswordInThatOrder) {
    // Several cases break more than one rule to show which is reported first. "patric", "bad" and
    // "short" fail all three checks and give the name message; "pat@" with "short" gives the
    // address message. The accented name has six letters but eight bytes and is still refused, so
    // length is counted in characters.
    const FieldsCase cases[] = {
        {"an empty field", {"patricia", "", "password1"}, "Fields can not be empty"},
        {"six characters",
         {"patric", "bad", "short"},
         "Username must be longer then 6 characters."},
        {"six letters, more bytes",
         {"pätrïc", "pat@mail.example", "password1"},
         "Username must be longer then 6 characters."},
        {"bad address", {"patricia", "pat@", "short"}, "Invalid mail address."},
        {"short password",
         {"patricia", "pat@mail.example", "short"},
         "Password should be at least 8 characters."},
        {"all good", {"patricia", "pat.r+1@mail.example.org", "password1"}, ""},
    };
    RegisterUserCanvas& form = Register();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registrations.clear();
        Type(form.userNameInput, c.fields[0]);
        Type(form.emailInput, c.fields[1]);
        Type(form.passwordInput, c.fields[2]);
        form.submitButton->Click();
        EXPECT_EQ(form.feedbackText->text(), c.feedback);
        EXPECT_EQ(registrations.size(), std::string(c.feedback).empty() ? 1u : 0u);
    }
    // The list is cleared at the start of each case, so what remains comes from the last one.
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].email, "pat.r+1@mail.example.org");
}

TEST_F(SignInFormsTest, AFailedLoginShowsWhetherThePasswordWasWrong) {
    LoginUserCanvas& form = Login();
    auto& failed = backend.Get<LoginRequestFailedEvent>();
    // The failure event is fired by hand, so no request is needed. Code 403 alone gets the
    // password message; 401 falls under the general one, although for registration it means a
    // taken name.
    failed.Fire(HttpFailedException(403, "Forbidden", ""));
    EXPECT_EQ(form.feedbackText->text(), "Unvalid password.");
    for (int code : {401, 500, HttpFailedException::kNoReply}) {
        failed.Fire(HttpFailedException(code, "", ""));
        EXPECT_EQ(form.feedbackText->text(), "Something went wrong. Please try again.") << code;
    }
}

// The status is what the backend is scripted to answer, the code is what the failure event must
// carry. They differ for an unreadable success, where 200 turns into kNoReply.
struct RegisterFailureCase {
    const char* name;
    std::optional<int> status;  // none: no reply
    int code;
    const char* feedback;
};

TEST_F(SignInFormsTest, EachFailedRegistrationIsReportedAndShownOnTheForm) {
    const RegisterFailureCase cases[] = {
        {"name taken", 401, 401, "Username is already exist."},
        {"address refused", 402, 402, "Invalid or existed mail address."},
        {"server error", 500, 500, "Something went wrong. Try again later."},
        {"no reply", std::nullopt, HttpFailedException::kNoReply,
         "Something went wrong. Try again later."},
        {"unreadable success", 200, HttpFailedException::kNoReply,
         "Something went wrong. Try again later."},
    };
    RegisterUserCanvas& form = Register();
    // The service is called directly, and the open form learns of the failure through the event.
    auto& service = backend.Get<RegisterUserHttpRequestService>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registerFailures.clear();
        if (!c.status)
            backend.NoReply("/v1/user/register");
        else
            backend.Reply("/v1/user/register", *c.status == 200 ? "not json" : "{}", *c.status,
                          "Refused");
        service.RegisterUser({"patricia", "pat@mail.example", kPassword});
        backend.Step(0.1);
        // Comparing the whole list also proves that the failure is reported just once.
        EXPECT_EQ(registerFailures, std::vector<int>{c.code});
        EXPECT_EQ(form.feedbackText->text(), c.feedback);
    }
    // Checked after all five cases: none may sign a user in or leave a stored session behind.
    EXPECT_TRUE(backend.signIns.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Warning, "Http Request Failed : /v1/user/register"));
}

TEST_F(SignInFormsTest, ARegistrationStoresTheSessionAndLogsNoSecret) {
    backend.Reply("/v1/user/register", testing::LoginReply(31, "H31", 86400, "bearer-SECRET"));
    // The service is asked directly, and the form is filled in and submitted as well. One request
    // is still expected below, so the click adds none, but the typed password also passes through
    // the form before the log is searched.
    backend.Get<RegisterUserHttpRequestService>().RegisterUser(
        {"patricia", "pat@mail.example", kPassword});
    RegisterUserCanvas& form = Register();
    Type(form.userNameInput, "patricia");
    Type(form.emailInput, "pat@mail.example");
    Type(form.passwordInput, kPassword);
    form.submitButton->Click();
    backend.Step(0.1);

    ASSERT_EQ(backend.RequestsTo("/v1/user/register").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/v1/user/register")[0].form,
              (FormFields{{"u", "patricia"}, {"p", kPassword}, {"e", "pat@mail.example"}}));
    ASSERT_EQ(backend.signIns.size(), 1u);
    // The id comes from the scripted reply, so the sign-in event carries the backend's user and
    // not the entered values.
    EXPECT_EQ(backend.signIns[0].user->id, 31);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TutorialStateHolder"), "PveTutorial");
    auto credentials =
        testing::DecryptStored(engine::PlayerPrefs::GetString(StoredSession::kAuthValuesKey));
    // Decryption may yield nothing, so this stops the test before the result is dereferenced.
    ASSERT_TRUE(credentials);
    EXPECT_NE(credentials->find("pat@mail.example"), std::string::npos);
    // The device token follows; outside a device the platform has none to send.
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Info, "Device Token is null or you are in editor."));
    EXPECT_TRUE(registerFailures.empty());

    // Goes through entries of all levels and looks for both the password and the token from the
    // reply. Any new log line on this path has to leave them out.
    for (const auto& entry : backend.world.log().Entries()) {
        EXPECT_EQ(entry.text.find(kPassword), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("bearer-SECRET"), std::string::npos) << entry.text;
    }
}

}  // namespace
}  // namespace Glimmets
