/*
 * A press sets the emission colour to startColor before the tween begins, so the fade starts there
 * and not at the colour left by the last one.
 */
#include "devtools/behaviours/emis.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::Test {

void emis::Update() {
    if (!GlimmetMat || !engine::Input::GetKeyDown(engine::KeyCode::Space))
        return;
    GlimmetMat->SetColor(engine::Material::kEmissionColor, startColor);
    engine::Tweens::Tint(GlimmetMat, engine::Material::kEmissionColor, endColor, kSeconds)
        .SetEase(engine::Ease::InOutSine);
}

}  // namespace Glimmets::PvP::Test
