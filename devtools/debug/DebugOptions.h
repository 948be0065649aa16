#pragma once

namespace Glimmets::PvP {

// The app's entries in the in-game debug options panel: an editable integer that nothing reads,
// and a switch for the bots' state labels. Main thread only.
class DebugOptions {
public:
    int JoinRoom() const { return _joinRoom; }
    void SetJoinRoom(int value) { _joinRoom = value; }
    // Flips the state label of every bot of the running battle, each on its own.
    void OpenAIStates();

private:
    int _joinRoom = 0;
};

}  // namespace Glimmets::PvP
