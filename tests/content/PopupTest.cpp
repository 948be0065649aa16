/*
 * Exercises PopupManager as start-up leaves it in the service locator: stacking, closing by
 * Escape, blocker, button or name, and recovery when a popup cannot be shown. Tests pass popup
 * data to Show and then run frames, since a popup is not open at once. One blocker serves all open
 * popups; its place among the panel's children and its alpha show which popup it currently stands
 * behind.
 */
#include <memory>

#include "engine/input/InputSystem.h"
#include "foundation/popups/GeneralFailedPopupPanel.h"
#include "foundation/popups/PopupManager.h"
#include "tests/content/StartupFixture.h"

namespace Glimmets {
namespace {

class PopupTest : public StartupFixture {
protected:
    // The manager is borrowed from the locator, which the base fixture has set up by the time this
    // body runs.
    PopupTest() { manager = locator().Get<PopupManager>(); }

    // The name is what the manager finds the template by, and later the open popup, so an unknown
    // name produces a popup that cannot be shown.
    std::shared_ptr<GeneralFailedPopupData> Failure(const std::string& name,
                                                    bool invisible = false) {
        auto data = std::make_shared<GeneralFailedPopupData>("Oops", "Something failed");
        data->Name = name;
        data->InvisibleBlocker = invisible;
        return data;
    }
    engine::GameObject& Blocker() { return manager->popupBlocker->gameObject(); }
    float BlockerAlpha() { return manager->popupBlocker->image->color().a; }
    int BlockerIndex() { return Blocker().transform().GetSiblingIndex(); }
    int ChildCount() { return manager->panel->transform().childCount(); }
    // Down and up are sent in separate frames, so the key is released again before a test presses
    // it a second time.
    void PressEscape() {
        auto& input = world.engine().Module<engine::InputSystem>();
        input.Queue(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
        world.Frame();
        input.Queue(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
        world.Frame();
    }

    PopupManager* manager = nullptr;
};

TEST_F(PopupTest, PopupsStackBehindOneBlockerAndCloseNewestFirst) {
    manager->Show(Failure("GeneralFailedPopupPanel"));
    world.Frames(3);
    ASSERT_TRUE(manager->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_TRUE(Blocker().activeSelf());
    // The newest popup is the last child and the blocker sits directly before it: with 4 children,
    // the popup has index 3 and the blocker index 2.
    EXPECT_EQ(BlockerIndex(), ChildCount() - 2);
    float visibleAlpha = BlockerAlpha();
    EXPECT_GT(visibleAlpha, 0.0f);

    auto second = std::make_shared<ConnectionLostPopupData>();
    second->InvisibleBlocker = true;
    manager->Show(second);
    world.Frames(3);
    ASSERT_EQ(manager->GetActivePopups().size(), 2u);
    // The blocker takes its look from the newest popup, and this one asked for an invisible
    // blocker.
    EXPECT_EQ(BlockerAlpha(), 0.0f);
    EXPECT_EQ(manager->CurrentPopup()->gameObject().name(), "ConnectionLostPopup");

    PressEscape();
    EXPECT_FALSE(manager->IsOpen("ConnectionLostPopup"));
    // Closing the newest popup hands the blocker back to the one below, with that popup's alpha
    // and the place just behind it.
    EXPECT_EQ(BlockerAlpha(), visibleAlpha);
    EXPECT_EQ(BlockerIndex(), ChildCount() - 2);

    manager->popupBlocker->OnClick();  // a tap outside the popup
    EXPECT_TRUE(manager->GetActivePopups().empty());
    EXPECT_FALSE(Blocker().activeSelf());
    PressEscape();  // nothing left to close
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(PopupTest, HideByNameClosesThatPopupAndTheCloseButtonRunsTheAction) {
    bool acted = false;
    auto data = Failure("GeneralFailedPopupPanel");
    data->action = [&] { acted = true; };
    manager->Show(data);
    // Opened second, so the failure popup lies underneath; closing it must leave this one as the
    // current popup.
    manager->Show(std::make_shared<ConnectionLostPopupData>());
    world.Frames(3);
    ASSERT_EQ(manager->GetActivePopups().size(), 2u);
    auto* failed =
        dynamic_cast<GeneralFailedPopupPanel*>(manager->GetActivePopup("GeneralFailedPopupPanel"));
    ASSERT_NE(failed, nullptr);
    world.Frame();
    EXPECT_EQ(failed->headerText->text(), "Oops");
    // The button has to do both things: run the action from the data and close its own popup.
    failed->close->Click();
    EXPECT_TRUE(acted);
    EXPECT_FALSE(manager->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_EQ(manager->CurrentPopup()->gameObject().name(), "ConnectionLostPopup");
    // An unknown name is reported as a warning and closes nothing.
    manager->Hide("Nope");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "Popup Nope is not found."));
}

TEST_F(PopupTest, APopupThatCannotBeShownTakesItsBlockerDown) {
    struct Case {
        const char* name;
        std::shared_ptr<BasePopupData> data;
    };
    // The first case fails because no template has that name. The second names an existing
    // template but hands it data of a type that its popup does not take.
    const Case cases[] = {
        {"missing template", Failure("NoSuchPopup")},
        {"data of another type", std::make_shared<DefaultPopupData>("GeneralFailedPopupPanel")},
    };
    for (const Case& c : cases) {
        // Taken before Show, so an object left behind in the panel by the failed popup shows up as
        // a higher count.
        int children = ChildCount();
        manager->Show(c.data);
        world.Frame();
        // The blocker goes up while the popup is still loading, before the failure is known, which
        // is why the failure has to take it down again.
        EXPECT_TRUE(Blocker().activeSelf()) << c.name;
        world.Frames(3);
        EXPECT_FALSE(Blocker().activeSelf()) << c.name;
        EXPECT_FALSE(manager->IsLoading(c.data)) << c.name;
        EXPECT_FALSE(manager->IsOpen(c.data->Name)) << c.name;
        EXPECT_EQ(ChildCount(), children) << c.name;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, c.data->Name)) << c.name;
    }
}

}  // namespace
}  // namespace Glimmets
