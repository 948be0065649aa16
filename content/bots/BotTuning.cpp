/*
 * Gives a creature the bot behaviour its data file asks for. LoadBotTuning reads the file, and
 * AttachDecisionMaker looks up the class name in a fixed table, adds that component to the root
 * and copies the tuning onto it. The two are separate steps, so the caller has to check the
 * optional in between.
 */
#include "content/bots/BotTuning.h"

#include <functional>
#include <utility>

#include "battle/bots/decisions/CreatureDecisionMakers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

using Attach = std::function<PvP::CreatureDecisionMaker&(engine::GameObject&)>;

// Returns the new component as its base class, which gives the differing makers one signature and
// lets them share a table.
template <class M>
PvP::CreatureDecisionMaker& Add(engine::GameObject& root) {
    return root.AddComponent<M>();
}

// The names are matched exactly, including case, against DecisionMaker in the data. A new maker
// class needs a row here before a file can name it.
const std::pair<const char*, Attach> kDecisionMakers[] = {
    {"BuboDecisionMaker", Add<PvP::BuboDecisionMaker>},
    {"DovaDariDecisionMaker", Add<PvP::DovaDariDecisionMaker>},
    {"CrocoDecisionMaker", Add<PvP::CrocoDecisionMaker>},
    {"FoxieDecisionMaker", Add<PvP::FoxieDecisionMaker>},
    {"ZovezoDuveDecisionMaker", Add<PvP::ZovezoDuveDecisionMaker>},
    {"ShredDecisionMaker", Add<PvP::ShredDecisionMaker>},
    {"VenomeonDecisionMaker", Add<PvP::VenomeonDecisionMaker>},
    {"VolticDecisionMaker", Add<PvP::VolticDecisionMaker>},
};

}  // namespace

// The asset code shapes both key and path: "abc" gives the key "bots/abc" and the file
// "data/bots/abc.json".
std::optional<BotTuning> LoadBotTuning(const std::string& assetCode) {
    const std::string key = "bots/" + assetCode;
    engine::Engine::Current().Module<engine::AssetCatalogue>().RegisterDataFile(
        key, "data/bots/" + assetCode + ".json");
    return ReadDataAsset<BotTuning>(key);
}

PvP::AIDecisionMaker* AttachDecisionMaker(engine::GameObject& root, const BotTuning& tuning) {
    for (const auto& [name, attach] : kDecisionMakers) {
        if (tuning.DecisionMaker != name)
            continue;
        PvP::CreatureDecisionMaker& maker = attach(root);
        maker.AiDatas = tuning.AiDatas;
        maker.ChangeEscapePointInterval = tuning.ChangeEscapePointInterval;
        maker._skillRangeOutOfDistanceOffsetValue = tuning._skillRangeOutOfDistanceOffsetValue;
        maker._maxSkillUseRange = tuning._maxSkillUseRange;
        maker._directionalFactor = tuning._directionalFactor;
        // The creature's controller must already be on the root. Without one the maker is still
        // added and returned, but no controller is pointed at it.
        if (auto* glimmet = root.GetComponent<PvP::PvPGlimmetController>())
            glimmet->DecisionMaker = &maker;
        return &maker;
    }
    // Reached only when no row matched, so the root has not been changed.
    engine::Log::Error("No decision maker \"" + tuning.DecisionMaker + "\" for " + root.name());
    return nullptr;
}

}  // namespace Glimmets::Content
