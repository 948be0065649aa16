#pragma once

// What the battle needs of the skills, the HUD, the pick-ups and the map's death zone: small
// interfaces implemented in skills/, hud/ and the battle's arena.
#include "battle/interfaces/CollectedBuffUIController.h"
#include "battle/interfaces/EvolutionButton.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "battle/interfaces/IDamageable.h"
#include "battle/interfaces/IDeathZone.h"
#include "battle/interfaces/PlayerDeadPanel.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/interfaces/SkillTypes.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/VariableJoystick.h"
