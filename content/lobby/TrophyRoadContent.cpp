/*
 * Builds the moving parts of the trophy road: the items with their templates, the lock, the fame
 * slider with its pins, and the unlock panel. BuildTrophyRoadProgress reads the content, creates
 * these components and hands them to the TrophyRoadController already in the build. Much of the
 * rest is prefabs, whose lambdas run later, when an object is made from them. They therefore own
 * copies or shared pointers of the values they need and keep no reference to the content, which is
 * local to that function.
 */
#include "content/lobby/ContentVectors.h"
#include "content/lobby/LobbyBuild.h"
#include "content/lobby/ProgressionWidgets.h"
#include "content/lobby/TrophyItemRarityBinding.h"
#include "content/lobby/TrophyRoadItemsContent.h"
#include "engine/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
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
#include "lobby/trophy_road/ItemRarityController.h"
#include "lobby/trophy_road/ItemsController.h"
#include "lobby/trophy_road/LockController.h"
#include "lobby/trophy_road/QuestAchieveItem.h"
#include "lobby/trophy_road/RarityAnimatedObject.h"
#include "lobby/trophy_road/SampleCurrency.h"
#include "lobby/trophy_road/SliderController.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "lobby/trophy_road/TrophyUnlockPanel.h"

namespace Glimmets::Content {
namespace {

using PvPBase::TrophyRoad::ItemPersistentData;

// A display model: its locked and unlocked looks as two swapped objects.
engine::Prefab ModelTemplate(const PvPBase::TrophyRoad::ItemModelEntry& entry) {
    // The entry is captured by value, so the prefab still works after the caller's entry is gone.
    return {"Model_" + entry.Code, [entry](engine::GameObject& root) {
                auto& model = root.AddComponent<PvPBase::TrophyRoad::ItemModel>();
                model.Code = entry.Code;
                model.ItemSprite = entry.ItemSprite;
                model.LockedObject = engine::GameObject::Create("Locked", &root);
                model.DefaultObject = engine::GameObject::Create("Default", &root);
            }};
}

// A rarity's decoration: a looping sparkle.
engine::Prefab RarityDecoration(const RarityBundleContent& bundle) {
    // The decoration takes its object name and particle duration from the bundle, which is copied
    // into the lambda.
    return {bundle.AnimatedObjectBundle, [bundle](engine::GameObject& root) {
                root.AddComponent<RarityAnimatedObject>();
                auto& sparkle = root.AddComponent<engine::ParticleSystem>();
                sparkle.SetDuration(bundle.particleSeconds);
                sparkle.SetLoop(true);
            }};
}

// What every road item template shares: the values and the rarity decorations.
struct ItemTemplateValues {
    // One filled set serves every item kind; templates hold it through a shared pointer and read
    // it without changing it.
    engine::Vector3 claimMarkerOffset;
    std::vector<PvPBase::TrophyRoad::RarityParticle> rarityBundles;
    std::shared_ptr<const std::vector<ItemPersistentData>> itemData;
};

// A road item of kind T: a tap collider, its display models, its claim marker, hidden until
// claimable, and its rarity decoration.
template <class T>
engine::Prefab ItemTemplate(const std::string& name,
                            std::shared_ptr<const ItemTemplateValues> values) {
    // Copying the pointer keeps the values alive as long as a template exists, without a copy of
    // the rarity list and item data in each of the eleven templates.
    return {name, [values](engine::GameObject& root) {
                root.AddComponent<engine::BoxCollider>();
                auto& item = root.AddComponent<T>();
                // The function itself is stored, not a finished prefab, so that a model can be
                // made for whichever entry the item asks for.
                item._modelTemplate = ModelTemplate;
                engine::GameObject& marker = engine::GameObject::Create("ClaimMarker", &root);
                marker.transform().SetLocalPosition(values->claimMarkerOffset);
                marker.SetActive(false);
                // The marker is switched off above and listed with the item's unlocked objects,
                // which gives the item a handle to show it by.
                item._unlockedObjects.emplace_back(marker);
                auto& rarity = root.AddComponent<PvPBase::TrophyRoad::ItemRarityController>();
                rarity._rarityBundles = values->rarityBundles;
                rarity._trophyRoadItem = item;
                // The rarity cannot be chosen while the prefab is being built, as the item has no
                // trophy yet. The binding puts that off to its Start, using the controller and
                // data set below.
                auto& binding = root.AddComponent<TrophyItemRarityBinding>();
                binding._rarityController = rarity;
                binding._itemData = values->itemData;
            }};
}

// Turns the number lists into vectors before the lambda is made, so the prefab carries two small
// values and not the content. The literals repeat the defaults of TrophyRoadItemsContent; change
// both places together.
engine::Prefab PinTemplate(const TrophyRoadItemsContent& values) {
    const engine::Vector2 size = Pair(values.pinSize, {40.0f, 40.0f});
    const engine::Vector4 label = Rect(values.pinLabel, {0.0f, -40.0f, 120.0f, 40.0f});
    return {"Pin", [size, label](engine::GameObject& root) {
                engine::RectTransform::Of(root).SetSizeDelta(size);
                auto& pin = root.AddComponent<PvPBase::TrophyRoad::Pin>();
                pin.MedalCountText =
                    PlacedUi(root, "MedalCount", label).AddComponent<engine::TextLabel>();
            }};
}

// One item template per trophy type that has a kind.
void AddItemTemplates(PvPBase::TrophyRoad::ItemsController& items,
                      const std::shared_ptr<const ItemTemplateValues>& values) {
    using namespace PvPBase::TrophyRoad;
    // The key is the trophy type and the template argument is the component that handles it. A
    // type without a row gets no template from here. The quoted names are those of the created
    // objects.
    const std::pair<ItemType, engine::Prefab> templates[] = {
        {ItemType::GlimmetUnlock, ItemTemplate<GlimmetUnlock>("GlimmetUnlockItem", values)},
        {ItemType::GlimmetLevelUp, ItemTemplate<GlimmetLevelUp>("GlimmetLevelUpItem", values)},
        {ItemType::GlimmetEvolution, ItemTemplate<GlimmetEvolution>("EvolutionItem", values)},
        {ItemType::SampleCurrency, ItemTemplate<SampleCurrency>("SampleCurrencyItem", values)},
        {ItemType::GameModeAchieve, ItemTemplate<GameModeAchieve>("GameModeItem", values)},
        {ItemType::DailyQuestAchieve, ItemTemplate<DailyQuestAchieve>("DailyQuestItem", values)},
        {ItemType::WeeklyQuestAchieve, ItemTemplate<WeeklyQuestAchieve>("WeeklyQuestItem", values)},
        {ItemType::SeasonalQuestAchieve,
         ItemTemplate<SeasonalQuestAchieve>("SeasonalQuestItem", values)},
        {ItemType::DnaCurrencyAchieve, ItemTemplate<DnaGain>("DnaItem", values)},
        {ItemType::CoinCurrencyAchieve, ItemTemplate<CoinGain>("CoinItem", values)},
        {ItemType::GemCurrencyAchieve, ItemTemplate<GemGain>("GemItem", values)},
    };
    for (const auto& [type, prefab] : templates)
        items._itemTemplates.emplace(type, prefab);
}

// Fills the shared set while it is still writable and returns it as a pointer to const, so that no
// template can alter what the others read.
std::shared_ptr<const ItemTemplateValues> TemplateValues(const TrophyRoadItemsContent& content) {
    auto values = std::make_shared<ItemTemplateValues>();
    values->claimMarkerOffset = Triple(content.claimMarkerOffset, {0.0f, 1.2f, 0.0f});
    for (const RarityBundleContent& bundle : content.rarityBundles)
        values->rarityBundles.push_back({bundle.Rarity, RarityDecoration(bundle)});
    // The entries are copied into a vector of their own, because the bindings go on using them
    // after the content has been destroyed.
    values->itemData =
        std::make_shared<const std::vector<ItemPersistentData>>(content.ItemPersistentData);
    return values;
}

}  // namespace

// Expects a road that is already partly built: its parent object, its scroll view with a swipe
// parent, and a child of the parent named "TrophyRoadCanvas" are used without a check. Run it
// after the step that makes them.
void BuildTrophyRoadProgress(LobbyBuild& build) {
    using namespace PvPBase::TrophyRoad;
    const TrophyRoadItemsContent content = ReadTrophyRoadItemsContent();
    const LobbyWidgets& ui = build.widgets;
    TrophyRoadController& road = build.trophyRoad;
    engine::GameObject& parent = *road._trophyRoadParent;
    engine::GameObject& swipeParent = road._scrollView3D->_swipeParent->gameObject();

    // The items hang under the swipe parent, so they move along with it, while the lock controller
    // below goes on the road's parent.
    auto& items = engine::GameObject::Create("Items", &swipeParent).AddComponent<ItemsController>();
    items._distBetweenItems = content.distBetweenItems;
    items._placementPos = Triple(content.placementPos, items._placementPos);
    AddItemTemplates(items, TemplateValues(content));
    road.ItemsController = items;

    auto& lock = parent.AddComponent<LockController>();
    lock._itemUnlockedIndicator = engine::GameObject::Create("ItemUnlockedIndicator", &parent);
    road._lockController = lock;

    // The canvas is found by name, so this string has to match the name it was created with.
    engine::GameObject& canvas = parent.transform().Find("TrophyRoadCanvas")->gameObject();
    auto& slider = canvas.AddComponent<SliderController>();
    engine::Image& background = ui.Image(canvas, "FameSliderBackground", "LobbyBar");
    // The fill is a child of the background, so its rectangle is relative to the bar and follows
    // it when the bar moves.
    engine::Image& fill = ui.Image(background.gameObject(), "FameSliderFill", "LobbyBarFill");
    slider._background = engine::RectTransform::Of(background.gameObject());
    slider._fill = engine::RectTransform::Of(fill.gameObject());
    slider._widthPerObject = content.widthPerObject;
    slider._pinTemplate = PinTemplate(content);
    slider._medalText = ui.Label(canvas, "FameSliderText");
    road._sliderController = slider;

    // The unlock panel gets a canvas of its own in the scene, apart from the road's canvas.
    engine::GameObject& panelCanvas = ui.Canvas(build.scene, "TrophyUnlockCanvas", 2);
    auto& panel = panelCanvas.AddComponent<TrophyUnlockPanel>();
    // The model's parent is a plain object and not a widget; the panel keeps just its transform.
    panel._modelParent = engine::GameObject::Create("UnlockModel", &panelCanvas).transform();
    panel._nameText = ui.Label(panelCanvas, "TrophyUnlockName");
    panel._descriptionText = ui.Label(panelCanvas, "TrophyUnlockDescription");
    panel._continueButton = ui.Button(panelCanvas, "TrophyUnlockContinue", "CONTINUE");
    road.TrophyUnlockPanel = panel;
}

}  // namespace Glimmets::Content
