/*
 * Checks the order in which a PvPStateMachine calls Enter, Tick and Exit on its states, and which
 * state it reports as current and previous. RecordingState objects write their calls into one log
 * on the RecordingMachine, so the order across states can be compared as a single list. Switch
 * builds a state and hands its ownership to the machine, while world frames drive the ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/state/PvPStateMachine.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets::PvP {
namespace {

class RecordingMachine : public PvPStateMachine {
public:
    // Kept on the machine rather than on the states, so entries survive the states that wrote
    // them.
    std::vector<std::string> log;
};

// Records its calls; optionally switches to another state from inside its Enter.
class RecordingState : public PvPState {
public:
    // The base is initialised first and gets a copy of the name. Moving it there would leave name_
    // an emptied string.
    RecordingState(RecordingMachine& machine, std::string name)
        : PvPState(name), machine_(machine), name_(std::move(name)) {}

    // Empty means no switch. The state made by Enter leaves it empty, so a chain ends after one
    // hop.
    std::string switchOnEnter;

    void Enter() override {
        // Logged before the switch, so that a nested switch reads in order: enter A, exit A, enter
        // B.
        machine_.log.push_back("enter " + name_);
        if (!switchOnEnter.empty())
            machine_.SwitchState(std::make_unique<RecordingState>(machine_, switchOnEnter));
    }
    void Tick(float) override { machine_.log.push_back("tick " + name_); }
    void Exit() override { machine_.log.push_back("exit " + name_); }

private:
    RecordingMachine& machine_;
    std::string name_;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() : machine(world.Create("machine").AddComponent<RecordingMachine>()) {}

    void Switch(const std::string& name, const std::string& switchOnEnter = "") {
        auto state = std::make_unique<RecordingState>(machine, name);
        // Set before the hand-over, because SwitchState runs Enter before it returns.
        state->switchOnEnter = switchOnEnter;
        machine.SwitchState(std::move(state));
    }
    std::string Current() const {
        return machine.CurrentState() ? machine.CurrentState()->ShortDescription : "none";
    }
    std::string Previous() const {
        return machine.PreviousState() ? machine.PreviousState()->ShortDescription : "none";
    }

    // Declared before machine, since members are initialised in declaration order and the
    // machine's object is created in this world.
    engine::testing::TestWorld world;
    RecordingMachine& machine;
};

TEST_F(StateMachineTest, SwitchesExitTheOldStateBeforeEnteringTheNew) {
    Switch("A");
    EXPECT_EQ(Previous(), "none");
    Switch("B");
    Switch("C");
    EXPECT_EQ(machine.log,
              (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter C"}));
    EXPECT_EQ(Previous(), "B");
    world.Frame();
    EXPECT_EQ(machine.log.back(), "tick C");
}

TEST_F(StateMachineTest, AStateMaySwitchFromItsOwnEnter) {
    Switch("A", "B");
    EXPECT_EQ(machine.log, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    // The outer SwitchState must not put A back as current once the nested switch has made it B.
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Previous(), "A");
    // Two nested switches retire the state whose Enter is still running; it must stay alive.
    machine.log.clear();
    auto chain = std::make_unique<RecordingState>(machine, "X");
    chain->switchOnEnter = "Y";
    machine.SwitchState(std::move(chain));
    EXPECT_EQ(Current(), "Y");
}

TEST_F(StateMachineTest, SwitchingToNoStateStopsTheTicksAndEmptiesTheDebugLabel) {
    auto& label = world.Create("label").AddComponent<engine::TextLabel>();
    machine._stateText = &label;
    machine._debugMode = true;
    Switch("A");
    EXPECT_EQ(label.text(), "A");
    machine.SwitchState(nullptr);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(Previous(), "A");
    // Drops the entries of the switch itself, such as exit A, so that a later entry can only come
    // from a tick.
    machine.log.clear();
    world.Frames(3);
    EXPECT_TRUE(machine.log.empty());
}

TEST_F(StateMachineTest, LabelsAreLeftAloneWithoutDebugModeOrATypeLabel) {
    auto& label = world.Create("label").AddComponent<engine::TextLabel>();
    label.SetText("untouched");
    machine._stateText = &label;
    Switch("A");
    // Without a type label the call does nothing. Once one is assigned, it is written even though
    // debug mode is off.
    machine.ChangeTypeText("rival");
    EXPECT_EQ(label.text(), "untouched");
    machine._typeText = &label;
    machine.ChangeTypeText("rival");
    EXPECT_EQ(label.text(), "rival");
}

TEST_F(StateMachineTest, DisablingExitsOnceAndReEnablingResumesTicksWithoutEntering) {
    Switch("A");
    PvPState* state = machine.CurrentState();
    machine.SetEnabled(false);
    world.Frame();
    machine.SetEnabled(true);
    world.Frame();
    // The frame spent disabled adds no tick. After re-enabling, the same state ticks without a new
    // Enter, so whatever its Exit released is not set up again.
    EXPECT_EQ(machine.log, (std::vector<std::string>{"enter A", "exit A", "tick A"}));
    EXPECT_EQ(machine.CurrentState(), state);
}

}  // namespace
}  // namespace Glimmets::PvP
