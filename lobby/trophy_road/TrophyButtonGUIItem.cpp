/*
 * Turns a trophy into a sprite for the progress button, choosing the source by trophy type.
 * Unlocks and level-ups go from the id in the trophy code through the user's data to an asset code
 * and then to the catalogue's profile sprite, while other types look up a display model by type
 * and code. The steps report a miss as an empty optional, so the primary image is written only
 * when a sprite was found.
 */
#include "lobby/trophy_road/TrophyButtonGUIItem.h"

#include "engine/GameObject.h"
#include "lobby/trophy_road/TrophyCode.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

std::optional<std::string> ProfileSprite(const PvP::Data::GlimmetDataService* glimmets,
                                         const UserDataService* userData,
                                         std::optional<int> glimmetId) {
    // A code that held no number arrives here as an empty id and ends the lookup before it is
    // dereferenced.
    if (!glimmets || !userData || !glimmetId)
        return std::nullopt;
    const auto code = userData->GetGlimmetAssetCodeWithId(*glimmetId);
    if (!code)
        return std::nullopt;
    const auto model = glimmets->GetBaseSceneGlimmetWithAssetCode(*code);
    if (!model)
        return std::nullopt;
    return model->PersistentData.UIData.ProfileSprite;
}

void ShowSecondary(engine::Image* image, bool shown) {
    if (image)
        image->gameObject().SetActive(shown);
}

}  // namespace

// The secondary image is switched by type alone, before the lookup, so it changes even when no
// sprite is found. The text is written only for level-ups; other types leave it untouched.
void TrophyButtonGUIItem::SetImage(const PvP::Data::GlimmetDataService* glimmetDataService,
                                   const UserDataService* userDataService,
                                   const TrophyRoadService* trophyRoadService,
                                   engine::Image* primaryImage, engine::Image* secondaryImage,
                                   engine::TextLabel* text) const {
    std::optional<std::string> sprite;
    switch (TrophyItemData.type) {
        case ItemType::GlimmetUnlock:
            ShowSecondary(secondaryImage, false);
            sprite =
                ProfileSprite(glimmetDataService, userDataService, CodeNumber(TrophyItemData.code));
            break;
        case ItemType::GlimmetLevelUp: {
            ShowSecondary(secondaryImage, true);
            // A code of "12-5" puts "5" in the text and looks up the picture of id 12.
            const LevelUpCode code = SplitLevelUpCode(TrophyItemData.code);
            if (text)
                text->SetText(code.level);
            sprite = ProfileSprite(glimmetDataService, userDataService, code.glimmetId);
            break;
        }
        default:
            ShowSecondary(secondaryImage, false);
            if (trophyRoadService)
                if (const auto* model = trophyRoadService->AllItems.GetModel(TrophyItemData.type,
                                                                             TrophyItemData.code))
                    sprite = model->ItemSprite;
    }
    if (sprite && primaryImage)
        primaryImage->SetSprite(*sprite);
}

}  // namespace Glimmets::PvPBase::TrophyRoad
