/*
 * Describes the layout and settings of the mode HUDs as plain structs that can be mapped to JSON.
 * Each struct keeps its default values beside its members and lists its JSON keys in Fields().
 * ModeHudData is the root; it nests one struct per mode, and these share smaller blocks such as
 * labels, rows and scoreboards. To add a value, add both the member and its entry in Fields(),
 * since a member without an entry has no key to be mapped by.
 */
#pragma once

#include <string>
#include <vector>

#include "content/battle/BattleHudData.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// Editor values of the seven mode HUDs (data/ModeHudData.json), in reference pixels from the
// screen centre like the battle HUD's.

// A label: its place and font size.
struct ModeLabelData {
    HudRectData Rect;
    // The one default here that has a visible size; it holds for a label made without data.
    float FontSize = 36;

    // Pairs each key with a pointer to a member and not with a value, so the list needs no object
    // and can be built at compile time.
    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Rect", &ModeLabelData::Rect),
                               Json::F("FontSize", &ModeLabelData::FontSize));
    }
};

// The look of a HUD's target indicators.
struct ModeIndicatorData {
    // The three styles are held as strings, so this header needs no rendering types.
    std::string OffScreenIconStyle;
    std::string OnScreenIconStyle;
    std::string ArrowStyle;
    float EdgeMargin = 40;

    static constexpr auto Fields() {
        using I = ModeIndicatorData;
        return std::make_tuple(Json::F("OffScreenIconStyle", &I::OffScreenIconStyle),
                               Json::F("OnScreenIconStyle", &I::OnScreenIconStyle),
                               Json::F("ArrowStyle", &I::ArrowStyle),
                               Json::F("EdgeMargin", &I::EdgeMargin));
    }
};

// One Duel side: the portrait and its kill pips in a row beside it.
struct DuelSideData {
    HudRectData Portrait;
    // Starts at zero, so a usable size has to come from the data.
    float PipSize = 0;
    float PipStep = 0;  // x offset from one pip to the next (negative: leftwards)

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Portrait", &DuelSideData::Portrait),
                               Json::F("PipSize", &DuelSideData::PipSize),
                               Json::F("PipStep", &DuelSideData::PipStep));
    }
};

// The big last-seconds countdown of Duel and Shootout.
struct LastSecondsData {
    // Duel and Shootout each hold their own LastSecondsData, so this start value can differ
    // between them.
    int CountDownBeginNumber = 20;
    ModeLabelData CountText;
    ModeLabelData TimeOverText;
    // This is the string itself, while TimeOverText above is a label's place and font size. The
    // two keys differ only by the ending, so take care not to swap them in the data.
    std::string TimeOver;
    float GongSeconds = 2;

    static constexpr auto Fields() {
        using L = LastSecondsData;
        // The order differs from the declarations, which is harmless: each entry names its own
        // member.
        return std::make_tuple(
            Json::F("CountDownBeginNumber", &L::CountDownBeginNumber),
            Json::F("CountText", &L::CountText), Json::F("TimeOverText", &L::TimeOverText),
            Json::F("GongSeconds", &L::GongSeconds), Json::F("TimeOver", &L::TimeOver));
    }
};

// Both sides use the same type with separate values, so one row of pips can run rightwards and the
// other leftwards.
struct DuelHudData {
    DuelSideData Player;
    DuelSideData Enemy;
    // Shared by both sides. With three pips and a PipStep of -30, they stand at x offsets 0, -30
    // and -60 from the first.
    int Pips = 3;
    ModeLabelData TimerText;
    LastSecondsData LastSeconds;

    static constexpr auto Fields() {
        using D = DuelHudData;
        return std::make_tuple(Json::F("Player", &D::Player), Json::F("Enemy", &D::Enemy),
                               Json::F("Pips", &D::Pips), Json::F("TimerText", &D::TimerText),
                               Json::F("LastSeconds", &D::LastSeconds));
    }
};

// Keeps the remaining-count display, the info line and the kill feed of this mode. Places without
// text are bare rectangles, and those with text are labels that add a font size.
struct DeathmatchHudData {
    HudRectData RemainingArea;
    ModeLabelData RemainingCount;
    HudRectData Portrait;
    ModeLabelData InfoText;
    // The string that goes with the InfoText label above, which itself carries no text.
    std::string Info;
    // A count and not a place or a size; 2 unless the data say otherwise.
    int RemainGlimmetCountOpenFinalSound = 2;
    HudRectData KillFeed;

    static constexpr auto Fields() {
        using D = DeathmatchHudData;
        return std::make_tuple(
            Json::F("RemainingArea", &D::RemainingArea),
            Json::F("RemainingCount", &D::RemainingCount), Json::F("Portrait", &D::Portrait),
            Json::F("InfoText", &D::InfoText), Json::F("Info", &D::Info),
            Json::F("RemainGlimmetCountOpenFinalSound", &D::RemainGlimmetCountOpenFinalSound),
            Json::F("KillFeed", &D::KillFeed));
    }
};

// The star scoreboard's two lines.
struct ScoreboardData {
    // Used by both the Wanted and the TreasureHunt HUD, so a key renamed here changes in both
    // parts of the data.
    HudRectData PlayerItem;
    HudRectData BestItem;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("PlayerItem", &ScoreboardData::PlayerItem),
                               Json::F("BestItem", &ScoreboardData::BestItem));
    }
};

// An announcement: portrait, name and one more line.
struct AnnouncementData {
    HudRectData Panel;
    // One number serves for width and height, so the portrait cannot be stretched through the
    // data.
    float PortraitSize = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Panel", &AnnouncementData::Panel),
                               Json::F("PortraitSize", &AnnouncementData::PortraitSize));
    }
};

// The largest of the mode structs, with a panel for rounds and one for targets, two announcements
// and the shared scoreboard.
struct WantedHudData {
    HudRectData RoundPanel;
    HudRectData TargetsPanel;
    int Rounds = 4;
    // Size and step both start at zero, while Rounds has a working default, so the data have to
    // supply these two.
    float RoundIconSize = 0;
    float RoundIconStep = 0;
    std::string ActiveSprite;
    // The JSON key is spelt just like the member, so the data file has to use this same spelling.
    std::string DeactiveSprite;
    std::string ArrowTextureType1;
    std::string ArrowTextureType2;
    ModeLabelData RoundCountDown;
    ModeLabelData NextRoundText;
    HudRectData YouAreTarget;
    // The two targets are laid out independently, each with its own panel and portrait size.
    AnnouncementData Target1;
    AnnouncementData Target2;
    ScoreboardData Scoreboard;

    static constexpr auto Fields() {
        using W = WantedHudData;
        return std::make_tuple(
            Json::F("RoundPanel", &W::RoundPanel), Json::F("TargetsPanel", &W::TargetsPanel),
            Json::F("Rounds", &W::Rounds), Json::F("RoundIconSize", &W::RoundIconSize),
            Json::F("RoundIconStep", &W::RoundIconStep), Json::F("ActiveSprite", &W::ActiveSprite),
            Json::F("DeactiveSprite", &W::DeactiveSprite),
            Json::F("ArrowTextureType1", &W::ArrowTextureType1),
            Json::F("ArrowTextureType2", &W::ArrowTextureType2),
            Json::F("RoundCountDown", &W::RoundCountDown),
            Json::F("NextRoundText", &W::NextRoundText), Json::F("YouAreTarget", &W::YouAreTarget),
            Json::F("Target1", &W::Target1), Json::F("Target2", &W::Target2),
            Json::F("Scoreboard", &W::Scoreboard));
    }
};

// Reuses the announcement and scoreboard blocks of the Wanted HUD, but with a single announcement
// and no number of rounds.
struct TreasureHuntHudData {
    HudRectData RoundPanel;
    ModeLabelData RoundCountDown;
    AnnouncementData Announcement;
    ScoreboardData Scoreboard;

    static constexpr auto Fields() {
        using T = TreasureHuntHudData;
        return std::make_tuple(
            Json::F("RoundPanel", &T::RoundPanel), Json::F("RoundCountDown", &T::RoundCountDown),
            Json::F("Announcement", &T::Announcement), Json::F("Scoreboard", &T::Scoreboard));
    }
};

// Consists of three labels alone, so each can be moved and sized on its own.
struct ContagionHudData {
    ModeLabelData RoundCountDown;
    ModeLabelData SickCount;
    ModeLabelData HealthyCount;

    static constexpr auto Fields() {
        using C = ContagionHudData;
        return std::make_tuple(Json::F("RoundCountDown", &C::RoundCountDown),
                               Json::F("SickCount", &C::SickCount),
                               Json::F("HealthyCount", &C::HealthyCount));
    }
};

// A row of portraits or icons: the first one's place and the step to the next.
struct HudRowData {
    // The only full rectangle of the row; later entries are derived from it. With a Step of 90 and
    // a Count of 3 they lie 0, 90 and 180 from here.
    HudRectData First;
    // At zero all entries would share the first one's place; a negative step runs the row the
    // other way.
    float Step = 0;
    // Zero means an empty row, so a row left out of the data has no entries.
    int Count = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("First", &HudRowData::First),
                               Json::F("Step", &HudRowData::Step),
                               Json::F("Count", &HudRowData::Count));
    }
};

// Gives each team its own portrait row, while the scoreboard has a single row of icons with one
// icon name for blue and one for red.
struct TeamHudData {
    HudRowData Team1Portraits;
    HudRowData Team2Portraits;
    HudRowData ScoreboardIcons;
    std::string BlueScoreboardIcon;
    std::string RedScoreboardIcon;
    // Popup and MatchOverPopUp are separate rectangles. Note the different capitals in the two
    // names, which the JSON keys repeat.
    HudRectData Popup;
    HudRectData MatchOverPopUp;
    ModeLabelData SpectatingText;
    HudRectData KillFeed;

    static constexpr auto Fields() {
        using T = TeamHudData;
        return std::make_tuple(
            Json::F("Team1Portraits", &T::Team1Portraits),
            Json::F("Team2Portraits", &T::Team2Portraits),
            Json::F("ScoreboardIcons", &T::ScoreboardIcons),
            Json::F("BlueScoreboardIcon", &T::BlueScoreboardIcon),
            Json::F("RedScoreboardIcon", &T::RedScoreboardIcon), Json::F("Popup", &T::Popup),
            Json::F("MatchOverPopUp", &T::MatchOverPopUp),
            Json::F("SpectatingText", &T::SpectatingText), Json::F("KillFeed", &T::KillFeed));
    }
};

// One Shootout team's total, bar and portraits.
struct ShootoutSideData {
    // The total is a label with a font size; the bar is a bare rectangle, and the portraits use
    // the same row type as the Team HUD.
    ModeLabelData ScoreText;
    HudRectData ScoreFillBar;
    HudRowData Portraits;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("ScoreText", &ShootoutSideData::ScoreText),
                               Json::F("ScoreFillBar", &ShootoutSideData::ScoreFillBar),
                               Json::F("Portraits", &ShootoutSideData::Portraits));
    }
};

// Mixes two plain numbers with the layout: WinRate is a whole number and ReviveSeconds a
// fraction-capable time. Both have working defaults, unlike the rows in Team1 and Team2, which
// start empty.
struct ShootoutHudData {
    int WinRate = 15;
    float ReviveSeconds = 3;
    ShootoutSideData Team1;
    ShootoutSideData Team2;
    ModeLabelData CountDownText;
    HudRectData Popup;
    HudRectData MatchOverPopUp;
    // A copy separate from the one in DuelHudData; changing the Duel values leaves this one as it
    // is.
    LastSecondsData LastSeconds;
    HudRectData KillFeed;

    static constexpr auto Fields() {
        using S = ShootoutHudData;
        return std::make_tuple(
            Json::F("WinRate", &S::WinRate), Json::F("ReviveSeconds", &S::ReviveSeconds),
            Json::F("Team1", &S::Team1), Json::F("Team2", &S::Team2),
            Json::F("CountDownText", &S::CountDownText), Json::F("Popup", &S::Popup),
            Json::F("MatchOverPopUp", &S::MatchOverPopUp), Json::F("LastSeconds", &S::LastSeconds),
            Json::F("KillFeed", &S::KillFeed));
    }
};

// The root of the data: one indicator look held beside the seven modes and not inside any of them.
// A further mode needs its own struct with Fields(), a member here and an entry in the list below.
struct ModeHudData {
    ModeIndicatorData Indicators;
    DuelHudData Duel;
    DeathmatchHudData Deathmatch;
    WantedHudData Wanted;
    TreasureHuntHudData TreasureHunt;
    ContagionHudData Contagion;
    TeamHudData Team;
    ShootoutHudData Shootout;

    static constexpr auto Fields() {
        using M = ModeHudData;
        // Each key opens a nested object whose own keys come from that member type's Fields().
        return std::make_tuple(Json::F("Indicators", &M::Indicators), Json::F("Duel", &M::Duel),
                               Json::F("Deathmatch", &M::Deathmatch), Json::F("Wanted", &M::Wanted),
                               Json::F("TreasureHunt", &M::TreasureHunt),
                               Json::F("Contagion", &M::Contagion), Json::F("Team", &M::Team),
                               Json::F("Shootout", &M::Shootout));
    }
};

}  // namespace Glimmets::Content
