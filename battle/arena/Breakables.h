#pragma once

#include <optional>

#include "battle/arena/BreakableObject.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class TreasureCaseBreakEvent;

// A breakable that drops a pick-up of its kind (none: it drops nothing).
class PickUpBreakable : public BreakableObject {
public:
    std::optional<CollectableType> _spawnBuffType;

protected:
    // Drops the pick-up and stays where it is with nothing left to hit.
    void BreakInPlace();
};

class BreakableBarrel : public PickUpBreakable {
protected:
    void Break() override { BreakInPlace(); }
};

class BreakableCrate : public PickUpBreakable {
protected:
    void Break() override { BreakInPlace(); }
};

// A metal box: broken, its break effect is left behind, it drops its pick-up and goes.
class BreakableMetalBox : public PickUpBreakable {
protected:
    void Break() override;
};

// A treasure case: broken, it tells the TreasureHunt rules and the bots who broke it (the
// killer may be null) and goes; it drops nothing.
class BreakableTreasureCase : public BreakableObject {
public:
    // Holds the treasure.
    bool IsTarget = false;

    void Awake() override;

protected:
    void Break() override;

private:
    engine::Ref<TreasureCaseBreakEvent> _treasureCaseBreakEvent;
};

}  // namespace Glimmets::PvP
