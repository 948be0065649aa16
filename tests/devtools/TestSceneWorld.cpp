/*
 * Sets up and clears away the surroundings of the test scene: a working folder, the static
 * selection and a scripted catalogue reply. The constructor and destructor both reset the
 * selection, so no choice leaks between tests. LoadTestScene has to succeed before a map is loaded
 * or the roster is used, because both go through the settings pointer it finds.
 */
#include "tests/devtools/TestSceneWorld.h"

#include "content/physics/LayerRegistry.h"
#include "engine/Application.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP::testing {

std::string CatalogueJson() {
    const char* codes[] = {"Bubo",       "DovaDari", "Croco",    "Foxie",
                           "ZovezoDuve", "Videv",    "Venomeon", "Voltic"};
    std::string json = "[";
    int id = 1;
    for (const char* code : codes) {
        // The comma goes in front of each entry except the first, so the array has no trailing
        // comma.
        json += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                ",\"name\":\"" + code + "\",\"assetCode\":\"" + code +
                "\",\"levelData\":{\"level\":1,\"hp\":1000,\"speed\":1500}}";
        ++id;
    }
    return json + "]";
}

TestSceneWorld::TestSceneWorld() : previousFolder_(std::filesystem::current_path()) {
    const auto work = engine::Application::DataFolder() / "work";
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
    PvpPersistentSceneData::SelectedMode.reset();
    PvpPersistentSceneData::SelectedGlimmetAssetCode.clear();
}

TestSceneWorld::~TestSceneWorld() {
    std::filesystem::current_path(previousFolder_);
    PvpPersistentSceneData::SelectedMode.reset();
    PvpPersistentSceneData::SelectedGlimmetAssetCode.clear();
}

bool TestSceneWorld::LoadTestScene() {
    if (!Content::RegisterLayers())
        return false;
    // Scripted before the scene loads, so the answer is ready when the catalogue is requested.
    http->Script("/glimmets", {.body = CatalogueJson()});
    if (!scenes().LoadScene("TestScene"))
        return false;
    world.Frames(3);
    auto* scene = scenes().GetSceneByName("TestScene");
    if (!scene)
        return false;
    // Only components on root objects are found; children are not searched.
    for (auto* root : scene->GetRootGameObjects())
        if (auto* found = root->GetComponent<TestSceneSettings>())
            settings = found;
    return settings != nullptr;
}

void TestSceneWorld::LoadMapAndWait(int mapId) {
    settings->LoadMap(mapId);
    world.Frames(3);
}

std::filesystem::path TestSceneWorld::ResultsFile() const {
    return engine::Application::DataFolder() / "MLResults.txt";
}

std::size_t TestSceneWorld::Count(engine::LogLevel level, const std::string& line) {
    std::size_t count = 0;
    // Each comparison adds 1 or 0, and the text must match the whole line, not a part of it.
    for (const auto& entry : world.log().Entries())
        count += entry.level == level && entry.text == line;
    return count;
}

}  // namespace Glimmets::PvP::testing
