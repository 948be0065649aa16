#include "modes/team/TeamGlimmetInterfaceElement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/CreatureSprites.h"

namespace Glimmets::PvP::UI {

void TeamGlimmetInterfaceElement::SetNormalProfileImage() {
    std::size_t slots = std::min(ProfileImages.size(), AppendedCharacters.size());
    for (std::size_t i = 0; i < slots; ++i)
        if (ProfileImages[i] && AppendedCharacters[i])
            ProfileImages[i]->SetSprite(CreatureSprites::Profile(*AppendedCharacters[i]));
}

void TeamGlimmetInterfaceElement::SetDeadProfileImage(int deadGlimmetId, float reviveInSeconds) {
    std::size_t slots = std::min(ProfileImages.size(), AppendedCharacters.size());
    for (std::size_t i = 0; i < slots; ++i) {
        auto& character = AppendedCharacters[i];
        auto& image = ProfileImages[i];
        if (!character || character->Id != deadGlimmetId || !image)
            continue;
        auto& face = image->transform();
        auto sequence = engine::Tweens::Sequence(*image);
        sequence.Append(engine::Tweens::PunchScale(face, engine::Vector3(1.2f), 0.2f, 10, 1));
        sequence.Append(engine::Tweens::ScaleX(face, 0, 0.15f).OnComplete([image, character] {
            if (image && character)
                image->SetSprite(CreatureSprites::DeadProfile(*character));
        }));
        sequence.AppendInterval(0.15f);
        sequence.Append(engine::Tweens::ScaleX(face, 1, 0.15f));
        if (reviveInSeconds > 0)
            sequence.AppendInterval(reviveInSeconds).AppendCallback([image, character] {
                if (image && character)
                    image->SetSprite(CreatureSprites::Profile(*character));
            });
        return;
    }
}

}  // namespace Glimmets::PvP::UI
