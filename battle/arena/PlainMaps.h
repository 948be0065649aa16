#pragma once

#include "battle/arena/MapBase.h"

namespace Glimmets::PvP {

// The maps whose modes need no settings of their own.
class DuelMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

class DeathmatchMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

class WantedMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

class ContagionMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

}  // namespace Glimmets::PvP
