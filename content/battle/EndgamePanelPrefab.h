#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::BattleEnd {
class EndgamePanel;
}

namespace Glimmets::Content {

// The end-of-battle screen on its own canvas, inactive until the match flow opens it: the
// creature's place, the result text with its confetti and sounds, the medals won, the fame bar
// with the trophy button, the rematch and base buttons, the quest cards with their pages, medal
// flow and hint, the team scoreboard with its continue button, and the screen's hint bubbles,
// with the editor values of data/EndgamePanel.json. Registers the lobby models it shows.
BattleEnd::EndgamePanel& BuildEndgamePanel(engine::Scene& scene);

}  // namespace Glimmets::Content
