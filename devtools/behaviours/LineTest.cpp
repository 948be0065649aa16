/*
 * Copies both positions into the line on each update, so it follows moving transforms; an unset
 * reference skips the update.
 */
#include "devtools/behaviours/LineTest.h"

#include "engine/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Glimmets::PvP::Test {

void LineTest::Update() {
    if (!line || !point1 || !point2)
        return;
    line->SetPositionCount(2);
    line->SetPosition(0, point1->position());
    line->SetPosition(1, point2->position());
}

}  // namespace Glimmets::PvP::Test
