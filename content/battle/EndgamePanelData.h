/*
 * Holds the layout, wording and timings that BuildEndgamePanel turns into the end-of-battle
 * screen. The builder reads it once and passes it by const reference to one helper per section, so
 * a value affects only what is built afterwards. Most texts and numbers have usable initialisers,
 * while the rectangles and the model position are expected from the data file.
 */
#pragma once

#include <string>
#include <vector>

#include "content/battle/BattleHudData.h"
#include "content/lobby/LobbyContent.h"
#include "content/lobby/ProgressionContent.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// Editor values of the end-of-battle screen (data/EndgamePanel.json). Positions and sizes are in
// reference pixels from the screen centre, [x, y].
struct EndgamePanelData {
    int SortingOrder = 50;
    // Applied only with at least three entries; otherwise the creature's parent object stays where
    // the scene created it.
    std::vector<float> ModelPosition;  // [x, y, z] of the creature, in the world
    HudRectData ResultText;
    HudRectData GainedMedal;
    HudRectData FameBar;
    HudRectData TrophyButton;
    HudRectData ButtonsPanel;
    // This button and BackToBaseButton are created as children of the ButtonsPanel object, so they
    // are shown and hidden with it.
    HudRectData RematchButton;
    HudRectData BackToBaseButton;
    HudRectData Quests;
    HudRectData PageButtons;
    HudRectData ScoreBoard;
    HudRectData ContinueButton;
    std::string RematchText = "REMATCH";
    std::string BackToBaseText = "BASE";
    std::string ContinueText = "CONTINUE";
    std::string QuestsTitle = "QUESTS";
    // Empty means that the panel component keeps its own text.
    std::string PostFailedInfo;
    std::vector<float> QuestCardSize{320.0f, 240.0f};
    float QuestCardSpacing = 20;
    // Passed to the quest grid as its fixed row count. With the defaults, three rows of 240 and
    // two gaps of 20 need a height of 760.
    int QuestCardsPerPage = 3;
    int MedalCountPerParticle = 3;
    int ScoreBoardRows = 3;  // per team: at least the largest team of Team and Shootout
    float ScoreBoardRowHeight = 80;
    // Length given to the trophy unlock clip when it is added to the fame bar's animation player.
    float UnlockClipSeconds = 0.5f;
    float ResultSoundSeconds = 2;
    // Development runs (--play): seconds after the reveal before going back to base.
    float AutoBackToBaseSeconds = 2;
    // Its icon serves twice: as the picture beside the gained medal count and as the template of
    // the flying medals.
    RewardFlowContent MedalFlow;
    QuestCardContent QuestCard;
    std::vector<HintContent> Hints;

    static constexpr auto Fields() {
        using E = EndgamePanelData;
        // A new member needs an entry here as well, or the data file has no key that reaches it.
        return std::make_tuple(
            Json::F("SortingOrder", &E::SortingOrder), Json::F("ModelPosition", &E::ModelPosition),
            Json::F("ResultText", &E::ResultText), Json::F("GainedMedal", &E::GainedMedal),
            Json::F("FameBar", &E::FameBar), Json::F("TrophyButton", &E::TrophyButton),
            Json::F("ButtonsPanel", &E::ButtonsPanel), Json::F("RematchButton", &E::RematchButton),
            Json::F("BackToBaseButton", &E::BackToBaseButton), Json::F("Quests", &E::Quests),
            Json::F("PageButtons", &E::PageButtons), Json::F("ScoreBoard", &E::ScoreBoard),
            Json::F("ContinueButton", &E::ContinueButton), Json::F("RematchText", &E::RematchText),
            Json::F("BackToBaseText", &E::BackToBaseText),
            Json::F("ContinueText", &E::ContinueText), Json::F("QuestsTitle", &E::QuestsTitle),
            Json::F("PostFailedInfo", &E::PostFailedInfo),
            Json::F("QuestCardSize", &E::QuestCardSize),
            Json::F("QuestCardSpacing", &E::QuestCardSpacing),
            Json::F("QuestCardsPerPage", &E::QuestCardsPerPage),
            Json::F("MedalCountPerParticle", &E::MedalCountPerParticle),
            Json::F("ScoreBoardRows", &E::ScoreBoardRows),
            Json::F("ScoreBoardRowHeight", &E::ScoreBoardRowHeight),
            Json::F("UnlockClipSeconds", &E::UnlockClipSeconds),
            Json::F("ResultSoundSeconds", &E::ResultSoundSeconds),
            Json::F("AutoBackToBaseSeconds", &E::AutoBackToBaseSeconds),
            Json::F("MedalFlow", &E::MedalFlow), Json::F("QuestCard", &E::QuestCard),
            Json::F("Hints", &E::Hints));
    }
};

}  // namespace Glimmets::Content
