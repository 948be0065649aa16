#pragma once

namespace Glimmets::PvP {

// The guard of a blast that goes off once per throw: Trip is true only for the first call after
// Rearm.
class BlastGuard {
public:
    bool Trip() {
        if (exploded_)
            return false;
        exploded_ = true;
        return true;
    }
    void Rearm() { exploded_ = false; }
    bool Exploded() const { return exploded_; }

private:
    bool exploded_ = false;
};

}  // namespace Glimmets::PvP
