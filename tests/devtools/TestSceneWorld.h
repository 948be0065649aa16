#pragma once

#include <filesystem>
#include <string>

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/scene/PvPCombatController.h"
#include "devtools/test_scene/TestSceneSettings.h"
#include "tests/content/StartupFixture.h"

namespace Glimmets::PvP::testing {

// The start-up scene, then the developer's test scene, run from a working folder of their own
// so that the results file "../MLResults.txt" lands in the test's data folder. The backend
// answers the creature catalogue with ids 1 to 8 in id order.
class TestSceneWorld : public StartupFixture {
protected:
    TestSceneWorld();
    ~TestSceneWorld() override;

    // Loads "TestScene" and lets the catalogue reply arrive; false when it did not load.
    bool LoadTestScene();
    // Loads a mode's map and waits for it to wake.
    void LoadMapAndWait(int mapId);
    std::filesystem::path ResultsFile() const;
    PvPCombatController& roster() const { return *settings->PvPCombatController; }
    std::size_t Count(engine::LogLevel level, const std::string& line);

    TestSceneSettings* settings = nullptr;

private:
    std::filesystem::path previousFolder_;
};

// The catalogue reply: the content's creatures with ids 1 to 8, each with 1000 health.
std::string CatalogueJson();

}  // namespace Glimmets::PvP::testing
