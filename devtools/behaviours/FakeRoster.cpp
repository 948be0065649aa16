/*
 * Move checks the target index first, then slides the row, draws new figures and has GlimmetData
 * redraw picture and name, so a refused move leaves the card as it was.
 */
#include "devtools/behaviours/FakeRoster.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::Test {

void FakeRoster::Move(float dx, int step) {
    const int next = GlimmetNo + step;
    // The shorter list sets the limit, as a card needs both parts: with 5 pictures and 4 names, a
    // step to index 4 is refused.
    const auto count = static_cast<int>(std::min(GlimmetImages.size(), GlimmetNames.size()));
    if (next < 0 || next >= count) {
        engine::Log::Warning("No creature card " + std::to_string(next));
        return;
    }
    if (Glimmets) {
        auto& row = Glimmets->transform();
        engine::Tweens::MoveX(row, row.position().x + dx, kSlideSeconds)
            .SetEase(engine::Ease::InOutBack);
    }
    RandomLevelFigures();
    GlimmetNo = next;
    GlimmetData();
}

void FakeRoster::RandomLevelFigures() {
    if (LevelText)
        LevelText->SetText(std::to_string(engine::Random::Range(1, 10)));
    if (GlimmetXP)
        GlimmetXP->SetFillAmount(engine::Random::Range(0.2f, 0.85f));
}

void FakeRoster::GlimmetData() {
    // A negative GlimmetNo turns into a huge unsigned value here, so the two size checks below
    // reject it as well.
    const auto index = static_cast<std::size_t>(GlimmetNo);
    if (GlimmetPP && index < GlimmetImages.size())
        GlimmetPP->SetSprite(GlimmetImages[index]);
    if (GlimmetName && index < GlimmetNames.size())
        GlimmetName->SetText(GlimmetNames[index]);
}

}  // namespace Glimmets::PvP::Test
