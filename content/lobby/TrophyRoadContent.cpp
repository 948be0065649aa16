#include "content/lobby/LobbyBuild.h"
#include "content/lobby/ProgressionWidgets.h"
#include "engine/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/trophy_road/ItemsController.h"
#include "lobby/trophy_road/LockController.h"
#include "lobby/trophy_road/SampleCurrency.h"
#include "lobby/trophy_road/SliderController.h"
#include "lobby/trophy_road/TrophyRoadController.h"

namespace Glimmets::Content {
namespace {

// A road item of kind T: a tap collider and its claim marker, hidden until claimable.
template <class T>
engine::Prefab ItemTemplate(const std::string& name) {
    return {name, [](engine::GameObject& root) {
                root.AddComponent<engine::BoxCollider>();
                auto& item = root.AddComponent<T>();
                engine::GameObject& marker = engine::GameObject::Create("ClaimMarker", &root);
                marker.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
                marker.SetActive(false);
                item._unlockedObjects.emplace_back(marker);
            }};
}

engine::Prefab PinTemplate() {
    return {
        "Pin", [](engine::GameObject& root) {
            engine::RectTransform::Of(root).SetSizeDelta({40.0f, 40.0f});
            auto& pin = root.AddComponent<PvPBase::TrophyRoad::Pin>();
            pin.MedalCountText =
                PlacedUi(root, "MedalCount", {0, -40, 120, 40}).AddComponent<engine::TextLabel>();
        }};
}

}  // namespace

void BuildTrophyRoadProgress(LobbyBuild& build) {
    using namespace PvPBase::TrophyRoad;
    const LobbyWidgets& ui = build.widgets;
    TrophyRoadController& road = build.trophyRoad;
    engine::GameObject& parent = *road._trophyRoadParent;
    engine::GameObject& swipeParent = road._scrollView3D->_swipeParent->gameObject();

    auto& items = engine::GameObject::Create("Items", &swipeParent).AddComponent<ItemsController>();
    items._itemTemplates.emplace(ItemType::SampleCurrency,
                                 ItemTemplate<SampleCurrency>("SampleCurrencyItem"));
    road.ItemsController = items;

    auto& lock = parent.AddComponent<LockController>();
    lock._itemUnlockedIndicator = engine::GameObject::Create("ItemUnlockedIndicator", &parent);
    road._lockController = lock;

    engine::GameObject& canvas = parent.transform().Find("TrophyRoadCanvas")->gameObject();
    auto& slider = canvas.AddComponent<SliderController>();
    engine::Image& background = ui.Image(canvas, "FameSliderBackground", "LobbyBar");
    engine::Image& fill = ui.Image(background.gameObject(), "FameSliderFill", "LobbyBarFill");
    slider._background = engine::RectTransform::Of(background.gameObject());
    slider._fill = engine::RectTransform::Of(fill.gameObject());
    slider._pinTemplate = PinTemplate();
    slider._medalText = ui.Label(canvas, "FameSliderText");
    road._sliderController = slider;
}

}  // namespace Glimmets::Content
