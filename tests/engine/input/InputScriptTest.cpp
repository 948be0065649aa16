/*
 * Checks the player of JSON input scripts, whose timed entries feed touches and keys into the
 * input system as if a user had made them. WriteScript puts the text in a temporary file, PlayFile
 * loads it, and stepping the world moves the script's clock. The tests then look at what buttons,
 * recorders and a key watcher saw. Entries that wait for a log line hold the clock, entries that
 * end on one let it run on, and a script with a bad entry is refused as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiScene;

// Gives the path of a new file that the caller has to remove. The name joins the running test's
// name with the address of the text, so texts alive at the same time get different files. It must
// be called inside a running test, since there is no current test information outside one.
std::filesystem::path WriteScript(const std::string& text) {
    auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::temp_directory_path() /
                (std::string("glimmets-") + test->name() + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(&text)) + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

// Counts the frames on which Escape went down, as game code sees them.
class BackKeyWatcher : public Behaviour {
public:
    void Update() override {
        // True on the one frame in which the key goes down, so holding the key over many frames
        // counts once.
        if (Input::GetKeyDown(KeyCode::Escape))
            ++presses;
    }
    int presses = 0;
};

TEST(InputScriptTest, ScriptedTouchesReachAButtonAndADragTarget) {
    UiScene ui;
    // Canvas positions count from the centre of the screen, so -300 is x = 960 - 300 = 660 in the
    // script and the target's 300 is 1260.
    Button& button =
        ui.AddImage("button", {-300, 0}, {200, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    uitest::Recorder& target = ui.AddRecorder("target", {300, 0});
    auto& watcher = ui.world.Create("watcher").AddComponent<BackKeyWatcher>();

    // The Back entry is due at 0.7 but stands first, so entries play by their time and not by
    // their place in the list. Back is another name for Escape, which is why the last entry
    // releases the same key.
    auto path = WriteScript(R"([
        {"t": 0.7, "key": "Back", "down": true},
        {"t": 0.1, "touch": {"id": 0, "phase": "down", "x": 660, "y": 540}},
        {"t": 0.2, "touch": {"id": 0, "phase": "up", "x": 665, "y": 545}},
        {"t": 0.3, "touch": {"id": 1, "phase": "down", "x": 1260, "y": 540}},
        {"t": 0.4, "touch": {"id": 1, "phase": "move", "x": 1290, "y": 560}},
        {"t": 0.5, "touch": {"id": 1, "phase": "move", "x": 1700, "y": 900}},
        {"t": 0.6, "touch": {"id": 1, "phase": "up", "x": 1700, "y": 900}},
        {"t": 0.8, "key": "Escape", "down": false}
    ])");
    ASSERT_TRUE(ui.input.PlayFile(path));
    // The script was read in full by PlayFile, so playing does not need the file any more.
    std::filesystem::remove(path);
    EXPECT_TRUE(ui.input.IsScriptPlaying());
    // At 0.35 finger 0 has pressed and lifted on the button, and finger 1 has been down since 0.3.
    ui.world.Step(0.35);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::touchCount(), 1);
    // Brings the clock to 0.9, past the last entry at 0.8.
    ui.world.Step(0.55);

    // The first move both begins the drag and reports it, the second reports it again, and up
    // comes before the end of the drag.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"target:down", "target:begin", "target:drag",
                                                "target:drag", "target:up", "target:end"}));
    EXPECT_EQ(target.last.position, Vector2(1700, 900));
    EXPECT_EQ(target.last.pointerId, 1);
    EXPECT_EQ(watcher.presses, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(ui.input.IsScriptPlaying());
    EXPECT_EQ(ui.world.log().Count(LogLevel::Warning), 0);
}

TEST(InputScriptTest, AnAwaitedLogLineHoldsTheScriptAndItsClock) {
    UiScene ui;
    Button& button =
        ui.AddImage("button", {-300, 0}, {200, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& watcher = ui.world.Create("watcher").AddComponent<BackKeyWatcher>();
    // The clock stands still during a wait, so later times count from the awaited line: a touch at
    // 0.5 comes half a second after the first match, however long that took.
    auto path = WriteScript(R"([
        {"t": 0, "awaitLog": "Panel shown"},
        {"t": 0.5, "touch": {"id": 0, "phase": "down", "x": 660, "y": 540}},
        {"t": 0.6, "touch": {"id": 0, "phase": "up", "x": 660, "y": 540}},
        {"t": 1, "awaitLog": "Panel shown"},
        {"t": 1.2, "key": "Escape", "down": true}
    ])");
    ASSERT_TRUE(ui.input.PlayFile(path));
    std::filesystem::remove(path);

    // Three seconds pass in all and a line without the awaited text is written, yet nothing plays.
    ui.world.Step(2);
    Log::Info("Another line");
    ui.world.Step(1);
    EXPECT_EQ(clicks, 0);
    // The awaited text needs to be just a part of the line.
    Log::Info("Panel shown at last");
    ui.world.Step(0.3);
    EXPECT_EQ(clicks, 0) << "the touch is due 0.5 s after the line";
    // The clock is now at 0.7, past the lift at 0.6.
    ui.world.Step(0.4);
    EXPECT_EQ(clicks, 1);
    // Written before the second wait was reached: it does not count for it.
    Log::Info("Panel shown again");
    // The clock runs from 0.7 to the wait at 1 and stops there, so the key due at 1.2 does not
    // come.
    ui.world.Step(2);
    EXPECT_EQ(watcher.presses, 0);
    EXPECT_TRUE(ui.input.IsScriptPlaying());
    Log::Info("Panel shown once more");
    // The clock goes on from 1 to 1.1, still short of 1.2; the next step takes it to 1.3.
    ui.world.Step(0.1);
    EXPECT_EQ(watcher.presses, 0);
    ui.world.Step(0.2);
    EXPECT_EQ(watcher.presses, 1);
    EXPECT_FALSE(ui.input.IsScriptPlaying());
}

TEST(InputScriptTest, AnEndingLogLineStopsTheScriptAndLiftsItsFingers) {
    UiScene ui;
    ui.AddRecorder("target", {300, 0});
    auto& watcher = ui.world.Create("watcher").AddComponent<BackKeyWatcher>();
    // The ending entry is armed at 0.5 without stopping the clock, so the touch at 0.6 still
    // plays. The entries at 3 must not, because the line ends the script before them.
    auto path = WriteScript(R"([
        {"t": 0.5, "endOnLog": "Game over"},
        {"t": 0.6, "touch": {"id": 1, "phase": "down", "x": 1260, "y": 540}},
        {"t": 3, "touch": {"id": 1, "phase": "up", "x": 1260, "y": 540}},
        {"t": 3, "key": "Escape", "down": true}
    ])");
    ASSERT_TRUE(ui.input.PlayFile(path));
    std::filesystem::remove(path);

    // Written before the entry was reached: it does not count.
    ui.world.Step(0.2);
    Log::Info("Game over, too early");
    ui.world.Step(0.6);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(ui.input.IsScriptPlaying());
    Log::Info("Game over");
    ui.world.Step(0.1);
    EXPECT_FALSE(ui.input.IsScriptPlaying());
    // Goes past the time of the remaining entries to show that they were dropped with the script.
    ui.world.Step(3);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(ui.log.back(), "target:up") << "the finger is lifted once";
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "target:up"), 1);
    EXPECT_EQ(watcher.presses, 0);
    // A second lift of a finger already up would leave a warning here.
    EXPECT_EQ(ui.world.log().Count(LogLevel::Warning), 0);
}

TEST(InputScriptTest, BadScriptsPlayNothing) {
    // A valid touch without a time, so the cases below can break one thing around it.
    const char* touch = R"("touch": {"id": 0, "phase": "down", "x": 1, "y": 2})";
    // Each text fails on its own point, such as the outer shape, a missing or negative time, an
    // unknown phase or key, a missing field, an empty or non-text log line, or two actions in one
    // entry.
    const std::string cases[] = {
        "not json",
        R"({"t": 0})",
        std::string(R"([{)") + touch + "}]",
        std::string(R"([{"t": -1, )") + touch + "}]",
        R"([{"t": 0, "touch": {"id": 0, "phase": "press", "x": 1, "y": 2}}])",
        R"([{"t": 0, "touch": {"id": -2, "phase": "down", "x": 1, "y": 2}}])",
        R"([{"t": 0, "touch": {"id": 0, "phase": "down", "x": 1}}])",
        R"([{"t": 0, "key": "Escap", "down": true}])",
        R"([{"t": 0, "key": "Escape"}])",
        std::string(R"([{"t": 0, "key": "Escape", "down": true, )") + touch + "}]",
        R"([{"t": 0, "awaitLog": ""}])",
        R"([{"t": 0, "awaitLog": 5}])",
        std::string(R"([{"t": 0, "awaitLog": "Lobby", )") + touch + "}]",
        R"([{"t": 0, "endOnLog": ""}])",
        R"([{"t": 0, "endOnLog": "Lobby", "awaitLog": "Lobby"}])",
        // A good entry does not play when a later one is bad.
        std::string(R"([{"t": 0, )") + touch + R"(}, {"t": 1, "key": 5, "down": true}])",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A world for each text, so an error in the log belongs to this one and not to an earlier
        // case.
        testing::TestWorld world;
        InputSystem& input = world.engine().Module<InputSystem>();
        auto path = WriteScript(text);
        EXPECT_FALSE(input.PlayFile(path));
        std::filesystem::remove(path);
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Input script"));
        EXPECT_FALSE(input.IsScriptPlaying());
        // Runs past the latest time used above, so an entry that was wrongly kept would show as a
        // touch or a key.
        world.Step(1.5);
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }

    testing::TestWorld world;
    EXPECT_FALSE(world.engine().Module<InputSystem>().PlayFile("/nonexistent/script.json"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "cannot be read"));
}

}  // namespace
}  // namespace engine
