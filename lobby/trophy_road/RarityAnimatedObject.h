#pragma once

#include "engine/Behaviour.h"

// Marks the objects of a rarity decoration; it does nothing itself.
class RarityAnimatedObject : public engine::Behaviour {};
