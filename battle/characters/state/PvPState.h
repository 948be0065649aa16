#pragma once

#include <string>
#include <utility>

namespace Glimmets::PvP {

// One state of a battle state machine. States are made afresh for every switch and never
// reused; each concrete state keeps a typed reference to its machine.
class PvPState {
public:
    explicit PvPState(std::string shortDescription = {})
        : ShortDescription(std::move(shortDescription)) {}
    virtual ~PvPState() = default;
    PvPState(const PvPState&) = delete;
    PvPState& operator=(const PvPState&) = delete;

    // The debug label's text; empty unless the state sets one.
    std::string ShortDescription;

    virtual void Enter() = 0;
    // deltaTime: seconds since the last frame.
    virtual void Tick(float deltaTime) = 0;
    virtual void Exit() = 0;
};

}  // namespace Glimmets::PvP
