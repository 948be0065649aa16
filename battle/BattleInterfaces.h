#pragma once

// What the battle needs of the skills, the HUD, the mode rules, the pick-ups and the map: small
// interfaces implemented in skills/, hud/, modes/ and the battle's arena.
#include "battle/interfaces/CollectedBuffUIController.h"
#include "battle/interfaces/DuelLastSecondCountDown.h"
#include "battle/interfaces/EvolutionButton.h"
#include "battle/interfaces/IBattleMap.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "battle/interfaces/IDamageable.h"
#include "battle/interfaces/IDeathZone.h"
#include "battle/interfaces/IHazardParticle.h"
#include "battle/interfaces/IModeRules.h"
#include "battle/interfaces/IRoundCountdown.h"
#include "battle/interfaces/ITreasureHuntRules.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "battle/interfaces/PlayerDeadPanel.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/interfaces/SkillTypes.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/TimerText.h"
#include "battle/interfaces/VariableJoystick.h"
