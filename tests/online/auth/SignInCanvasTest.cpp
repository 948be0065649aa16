/*
 * Brings the backend up without a signed-in user's help and checks three things around sign-in:
 * the terms form, the pause while Facebook covers the game, and the repeated Play Games attempts.
 * The tests act through buttons or scripted platform answers, let frames or time pass where
 * needed, then read analytics, request paths, the time scale or the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Time.h"
#include "engine/device/Device.h"
#include "online/analytics/FacebookSdkModule.h"
#include "online/auth/PlayGamesModule.h"
#include "online/auth/TermsAndServicesCanvas.h"
#include "online/auth/UserAuthCanvasService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;

class SignInCanvasTest : public ::testing::Test {
protected:
    // Searches the events recorded since the last ClearRecords and ignores how often or in which
    // order they came.
    bool Logged(const std::string& name) const {
        for (const auto& event : backend.analytics)
            if (event.GetEventName() == name)
                return true;
        return false;
    }

    testing::BackendWorld backend;
};

TEST_F(SignInCanvasTest, TheTermsFormGoesOnOnlyWithTheBoxTicked) {
    backend.Start(false);
    // Drops the records of the start-up, so that the path checks below see just what the form
    // causes.
    backend.ClearRecords();
    auto& catalogue = backend.world.engine().Module<engine::AssetCatalogue>();
    engine::GameObject* panel = catalogue.InstantiateByKey("TermsAndServicesCanvas");
    ASSERT_NE(panel, nullptr);
    auto* terms = panel->GetComponent<TermsAndServicesCanvas>();
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(Logged("terms_and_services_shown"));

    // With the box unticked the click shows the warning and sends no request.
    terms->acceptButton->Click();
    EXPECT_TRUE(terms->exclamationMark->activeSelf());
    EXPECT_EQ(terms->acceptText->color().g, TermsAndServicesCanvas::kWarningColor.g);
    EXPECT_FALSE(Logged("terms_and_services_accepted"));
    EXPECT_TRUE(backend.Paths().empty());

    terms->checkBox->SetIsOn(true);
    terms->acceptButton->Click();
    EXPECT_TRUE(Logged("terms_and_services_accepted"));
    EXPECT_TRUE(terms->loadingCircle->activeSelf());
    // Accepting leads to exactly one request, the e-mail check.
    EXPECT_EQ(backend.Paths(), std::vector<std::string>{"/v1/user/checkEmail"});
}

TEST_F(SignInCanvasTest, FacebookIsBroughtUpAndItsCoverStopsGameTime) {
    backend.Start(false);
    platform::FacebookSdk& sdk = FacebookSdkModule::Sdk();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.ActivationCount(), 1);
    // The scale is read after a frame has run, and it must return to 1 when the game is shown
    // again or game time would stay stopped.
    sdk.SetGameShown(false);
    backend.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    sdk.SetGameShown(true);
    backend.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SignInCanvasTest, GooglePlayGamesIsAskedAgainAfterPausesUntilItSignsIn) {
    platform::PlayGamesPlatform& games = PlayGamesModule::Platform();
    // Two failures are scripted before Start, since the first attempt falls within it or shortly
    // after. That attempt uses up Canceled, the first manual one uses up InternalError, and the
    // second manual one signs in: one plus two calls.
    games.ScriptStatuses({platform::SignInStatus::Canceled, platform::SignInStatus::InternalError});
    backend.Start(false);
    backend.Step(0.3);
    EXPECT_EQ(games.AuthenticateCalls(), 1);
    EXPECT_EQ(games.ManualCalls(), 0);
    backend.Step(2);
    EXPECT_EQ(games.ManualCalls(), 2);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Google sign in user token : g"));
    // The Play Games id is the stand-in's own: the log never holds the device account's password.
    std::string password =
        UserAuthCanvasService::DeviceAccountOf(engine::Device::uniqueIdentifier(), "m").password;
    EXPECT_FALSE(backend.world.log().Contains(password));
}

}  // namespace
}  // namespace Glimmets
