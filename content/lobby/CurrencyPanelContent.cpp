/*
 * Builds the canvas with the coin and DNA counters and, for each, a flow of icons that travels
 * from a start point to the counter. BuildCurrencyPanel makes the controllers, BuildCounter fills
 * their fields and creates the flow, and FlowIcon supplies the template for the flow's particles.
 */
#include "content/lobby/ContentVectors.h"
#include "content/lobby/LobbyBuild.h"
#include "content/lobby/ProgressionContent.h"
#include "content/lobby/ProgressionWidgets.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "lobby/rewards/CurrencyPanelController.h"
#include "lobby/rewards/TweenUIFlow.h"

namespace Glimmets::Content {

// Returns a recipe, not an object: the function inside does its work on the root it is given. It
// captures the values and the sprite by copy because BuildCurrencyPanel's local content may be
// gone by the time it runs.
engine::Prefab FlowIcon(const RewardFlowContent& values, const std::string& name) {
    const std::string sprite = LobbyWidgets::Sprite(values.icon);
    return {name, [values, sprite](engine::GameObject& root) {
                engine::RectTransform::Of(root).SetSizeDelta(Pair(values.iconSize, {64.0f, 64.0f}));
                root.AddComponent<engine::Image>().SetSprite(sprite);
                root.GetComponent<engine::Image>()->SetRaycastTarget(false);
                auto& particle = root.AddComponent<PvP::UI::TweenUIFlowParticle>();
                // The fallback is the particle's own default, so an array without exactly two
                // numbers changes nothing here; an iconSize like that becomes 64 by 64.
                particle._initialTargetMoveTime =
                    Pair(values.initialTargetMoveTime, particle._initialTargetMoveTime);
                particle._moveCompleteTime =
                    Pair(values.moveCompleteTime, particle._moveCompleteTime);
                particle._scaleCompleteTime = values.scaleCompleteTime;
            }};
}

namespace {

// A counter: its icon, its number, the flow that lands on it and the flow's default start.
void BuildCounter(LobbyBuild& build, engine::GameObject& canvas, const std::string& name,
                  const CurrencyCounterContent& values, Currency::CurrencyControllerBase& counter) {
    const LobbyWidgets& ui = build.widgets;
    counter.CurrencyText = ui.Label(counter.gameObject(), name + "Text");
    counter.CountPerParticle = values.CountPerParticle;
    // Marks where the flow begins by default. The flow below shares this transform and ends at the
    // counter itself.
    counter.StartPoint = ui.Ui(canvas, name + "FlowStart").transform();

    engine::GameObject& flowObject = ui.Ui(canvas, name + "Flow");
    auto& flow = flowObject.AddComponent<PvP::UI::TweenUIFlow>();
    flow._particleTemplate = FlowIcon(values.flow, name + "FlowIcon");
    flow._startPoint = counter.StartPoint;
    flow._endPoint = counter.transform();
    flow._randomness = Pair(values.flow.randomness, flow._randomness);
    counter.Flow = flow;
}

}  // namespace

void BuildCurrencyPanel(LobbyBuild& build) {
    const ProgressionContent values = ReadProgressionContent();
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "CurrencyCanvas", 5, true);
    auto& panel = canvas.AddComponent<Currency::CurrencyPanelController>();
    // One icon setting serves twice, as the counter's picture here and as the sprite of its flow
    // particles.
    auto& coin = ui.Image(canvas, "CoinCounter", values.coin.flow.icon)
                     .gameObject()
                     .AddComponent<Currency::CoinController>();
    auto& dna = ui.Image(canvas, "DnaCounter", values.dna.flow.icon)
                    .gameObject()
                    .AddComponent<Currency::DnaController>();
    BuildCounter(build, canvas, "Coin", values.coin, coin);
    BuildCounter(build, canvas, "Dna", values.dna, dna);
    panel.CoinController = coin;
    panel.DnaController = dna;
}

}  // namespace Glimmets::Content
