/*
 * Swaps the sprites of one team's portraits, finding a portrait by its character's id. The two
 * vectors are parallel: index i must mean the same character in both, and a slot counts only if
 * both its entries are still there. The death animation outlasts the call that starts it, so its
 * callbacks hold refs to the image and the character and check them again.
 */
#include "modes/framework/PortraitRow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/CreatureSprites.h"

namespace Glimmets::PvP::UI {

void PortraitRow::SetNormalProfileImage() {
    // The shorter vector sets the bound: with 3 images and 5 characters only slots 0 to 2 are
    // touched.
    std::size_t slots = std::min(ProfileImages.size(), AppendedCharacters.size());
    for (std::size_t i = 0; i < slots; ++i)
        if (ProfileImages[i] && AppendedCharacters[i])
            ProfileImages[i]->SetSprite(CreatureSprites::Profile(*AppendedCharacters[i]));
}

void PortraitRow::SetNormalProfileImage(int glimmetId) {
    int slot = SlotOf(glimmetId);
    if (slot >= 0)
        ProfileImages[slot]->SetSprite(CreatureSprites::Profile(*AppendedCharacters[slot]));
}

int PortraitRow::SlotOf(int glimmetId) const {
    std::size_t slots = std::min(ProfileImages.size(), AppendedCharacters.size());
    for (std::size_t i = 0; i < slots; ++i)
        if (ProfileImages[i] && AppendedCharacters[i] && AppendedCharacters[i]->Id == glimmetId)
            return static_cast<int>(i);
    return -1;
}

void PortraitRow::SetDeadProfileImage(int deadGlimmetId, float reviveInSeconds) {
    int slot = SlotOf(deadGlimmetId);
    if (slot < 0)
        return;
    engine::Ref<PvPCharacterStateMachine> character = AppendedCharacters[slot];
    engine::Ref<engine::Image> image = ProfileImages[slot];
    auto& face = image->transform();
    auto sequence = engine::Tweens::Sequence(*image);
    sequence.Append(engine::Tweens::PunchScale(face, engine::Vector3(1.2f), 0.2f, 10, 1));
    // The sprite changes at zero width, when the portrait cannot be seen, so the swap looks like a
    // card being turned.
    sequence.Append(engine::Tweens::ScaleX(face, 0, 0.15f).OnComplete([image, character] {
        if (image && character)
            image->SetSprite(CreatureSprites::DeadProfile(*character));
    }));
    sequence.AppendInterval(0.15f);
    sequence.Append(engine::Tweens::ScaleX(face, 1, 0.15f));
    // The wait begins when the flip is done, 0.65 s into the sequence (0.2 + 0.15 + 0.15 + 0.15).
    // With 0 the dead portrait stays until SetNormalProfileImage is called.
    if (reviveInSeconds > 0)
        sequence.AppendInterval(reviveInSeconds).AppendCallback([image, character] {
            if (image && character)
                image->SetSprite(CreatureSprites::Profile(*character));
        });
}

}  // namespace Glimmets::PvP::UI
