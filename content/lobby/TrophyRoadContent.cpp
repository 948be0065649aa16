#include "content/lobby/LobbyBuild.h"
#include "content/lobby/ProgressionWidgets.h"
#include "engine/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/trophy_road/CoinGain.h"
#include "lobby/trophy_road/DnaGain.h"
#include "lobby/trophy_road/GameModeAchieve.h"
#include "lobby/trophy_road/GemGain.h"
#include "lobby/trophy_road/GlimmetEvolution.h"
#include "lobby/trophy_road/GlimmetLevelUp.h"
#include "lobby/trophy_road/GlimmetUnlock.h"
#include "lobby/trophy_road/ItemModel.h"
#include "lobby/trophy_road/ItemsController.h"
#include "lobby/trophy_road/LockController.h"
#include "lobby/trophy_road/QuestAchieveItem.h"
#include "lobby/trophy_road/SampleCurrency.h"
#include "lobby/trophy_road/SliderController.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "lobby/trophy_road/TrophyUnlockPanel.h"

namespace Glimmets::Content {
namespace {

// A display model: its locked and unlocked looks as two swapped objects.
engine::Prefab ModelTemplate(const PvPBase::TrophyRoad::ItemModelEntry& entry) {
    return {"Model_" + entry.Code, [entry](engine::GameObject& root) {
                auto& model = root.AddComponent<PvPBase::TrophyRoad::ItemModel>();
                model.Code = entry.Code;
                model.ItemSprite = entry.ItemSprite;
                model.LockedObject = engine::GameObject::Create("Locked", &root);
                model.DefaultObject = engine::GameObject::Create("Default", &root);
            }};
}

// A road item of kind T: a tap collider, its display models and its claim marker, hidden until
// claimable.
template <class T>
engine::Prefab ItemTemplate(const std::string& name) {
    return {name, [](engine::GameObject& root) {
                root.AddComponent<engine::BoxCollider>();
                auto& item = root.AddComponent<T>();
                item._modelTemplate = ModelTemplate;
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
    items._itemTemplates.emplace(ItemType::CoinCurrencyAchieve, ItemTemplate<CoinGain>("CoinItem"));
    items._itemTemplates.emplace(ItemType::DnaCurrencyAchieve, ItemTemplate<DnaGain>("DnaItem"));
    items._itemTemplates.emplace(ItemType::GemCurrencyAchieve, ItemTemplate<GemGain>("GemItem"));
    items._itemTemplates.emplace(ItemType::GameModeAchieve,
                                 ItemTemplate<GameModeAchieve>("GameModeItem"));
    items._itemTemplates.emplace(ItemType::GlimmetUnlock,
                                 ItemTemplate<GlimmetUnlock>("GlimmetUnlockItem"));
    items._itemTemplates.emplace(ItemType::GlimmetLevelUp,
                                 ItemTemplate<GlimmetLevelUp>("GlimmetLevelUpItem"));
    items._itemTemplates.emplace(ItemType::GlimmetEvolution,
                                 ItemTemplate<GlimmetEvolution>("EvolutionItem"));
    items._itemTemplates.emplace(ItemType::DailyQuestAchieve,
                                 ItemTemplate<DailyQuestAchieve>("DailyQuestItem"));
    items._itemTemplates.emplace(ItemType::WeeklyQuestAchieve,
                                 ItemTemplate<WeeklyQuestAchieve>("WeeklyQuestItem"));
    items._itemTemplates.emplace(ItemType::SeasonalQuestAchieve,
                                 ItemTemplate<SeasonalQuestAchieve>("SeasonalQuestItem"));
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

    engine::GameObject& panelCanvas = ui.Canvas(build.scene, "TrophyUnlockCanvas", 2);
    auto& panel = panelCanvas.AddComponent<TrophyUnlockPanel>();
    panel._modelParent = engine::GameObject::Create("UnlockModel", &panelCanvas).transform();
    panel._nameText = ui.Label(panelCanvas, "TrophyUnlockName");
    panel._descriptionText = ui.Label(panelCanvas, "TrophyUnlockDescription");
    panel._continueButton = ui.Button(panelCanvas, "TrophyUnlockContinue", "CONTINUE");
    road.TrophyUnlockPanel = panel;
}

}  // namespace Glimmets::Content
