/*
 * Checks the engine's stored and reused data: preferences, the asset catalogue, object pools and
 * seeded random numbers. The file tests write into a temporary folder that is deleted with its
 * owner, and read the results back through a fresh store or a catalogue. Catalogue callbacks
 * arrive during a frame, so those tests step a world before they look. Failures are checked twice,
 * by the returned value and by the number of errors logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/ObjectPool.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/math/Quaternions.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Owns a folder of its own. The process id keeps parallel runs apart and the counter keeps apart
// the folders made within one run. The destructor deletes the folder with all its contents.
class TempFolder {
public:
    TempFolder()
        : path_(
              std::filesystem::temp_directory_path() /
              ("glimmets-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

TEST(PreferencesTest, ValuesSurviveARestart) {
    TempFolder folder;
    auto file = folder.path() / "prefs.json";
    {
        // The inner block ends this store before the next one opens the file, so the values can
        // only come from disk.
        Preferences prefs(file);
        prefs.Load();
        prefs.SetInt("SessionId", 3);
        prefs.SetFloat("Volume", 0.5f);
        // A float without a fraction must still be readable as a float after the reload.
        prefs.SetFloat("Whole", 2.0f);
        prefs.SetString("Name", "ümlaut \"quoted\"");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(file);
    again.Load();
    EXPECT_EQ(again.GetInt("SessionId"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.5f);
    EXPECT_FLOAT_EQ(again.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(again.GetString("Name"), "ümlaut \"quoted\"");
    // No temporary file may be left beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.json.tmp"));
}

TEST(PreferencesTest, TypedGettersFallBackToTheDefault) {
    Preferences prefs;
    prefs.SetString("Key", "text");
    // A value of another type is treated like a missing one: the caller's default comes back.
    EXPECT_EQ(prefs.GetInt("Key", 7), 7);
    EXPECT_EQ(prefs.GetInt("Missing", 4), 4);
    prefs.DeleteKey("Key");
    EXPECT_FALSE(prefs.HasKey("Key"));
}

TEST(PreferencesTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    auto file = folder.path() / "prefs.json";
    // The first text is no valid JSON. The second is valid, but an array where the store needs
    // named values. Both must be handled alike.
    for (const char* content : {"{not json", "[1, 2]"}) {
        { std::ofstream(file) << content; }
        // Made anew in each round, so the error count starts from zero.
        LogCapture log;
        Preferences prefs(file);
        prefs.Load();
        EXPECT_FALSE(prefs.HasKey("anything"));
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << content;
        EXPECT_FALSE(std::filesystem::exists(file));
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.json.bad-")) {
                ++aside;
                std::ifstream in(entry.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                // The damaged file is renamed with its content unchanged, so nothing the user had
                // is lost.
                EXPECT_EQ(kept, content);
                // Clears the folder for the next round, which again expects exactly one file set
                // aside.
                std::filesystem::remove(entry.path());
            }
        }
        EXPECT_EQ(aside, 1);
    }
}

TEST(AssetCatalogueTest, LoadsDataAndPrefabsAndFailsCleanlyOnUnknownKeys) {
    testing::TestWorld world;
    TempFolder folder;
    { std::ofstream(folder.path() / "good.json") << R"({"value": 5})"; }
    { std::ofstream(folder.path() / "bad.json") << "{oops"; }
    auto& catalogue = world.engine().Module<AssetCatalogue>();
    catalogue.SetContentFolder(folder.path());
    catalogue.RegisterDataFile("Good", "good.json");
    catalogue.RegisterDataFile("Bad", "bad.json");
    catalogue.RegisterPrefab("Thing",
                             Prefab{"Thing", [](GameObject& root) { root.SetTag("Made"); }});

    std::optional<Asset> good, bad, missing;
    bool done = false;
    catalogue.LoadAsync("Good", [&](auto a) { good = a; });
    catalogue.LoadAsync("Bad", [&](auto a) { bad = a; });
    // The last of the three requests. Its callback sets the flag even though the key is unknown,
    // because failures are reported through an empty result.
    catalogue.LoadAsync("Missing", [&](auto a) {
        missing = a;
        done = true;
    });
    // Not even an unknown key calls back from within LoadAsync. A caller can finish its own setup
    // first.
    EXPECT_FALSE(done);
    world.Frame();
    ASSERT_TRUE(done);
    ASSERT_TRUE(good);
    EXPECT_EQ((*good->data)["value"], 5);
    EXPECT_FALSE(bad);
    EXPECT_FALSE(missing);
    // One error for the unreadable file and one for the unknown key.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);

    GameObject* thing = catalogue.InstantiateByKey("Thing");
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->name(), "Thing(Clone)");
    EXPECT_TRUE(thing->CompareTag("Made"));
    // The key exists but names data, not a prefab, so there is nothing to instantiate.
    EXPECT_EQ(catalogue.InstantiateByKey("Good"), nullptr);

    GameObject& holder = world.Create("holder");
    // Moves the parent away from the origin, so that world and local positions differ.
    holder.transform().SetPosition({10, 0, 0});
    const Quaternion turned = Quat::Euler(0, 90, 0);
    GameObject* placed =
        catalogue.InstantiateByKey("Thing", {1, 2, 3}, turned, &holder.transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), &holder);
    // The position passed in is a world position: it stays (1, 2, 3) although the parent stands at
    // x 10.
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
    // Converting the rotation to the parent's space and back may round, so a small angle is
    // allowed.
    EXPECT_LT(Quat::Angle(placed->transform().rotation(), turned), 1e-3f);
    EXPECT_EQ(catalogue.InstantiateByKey("Missing", {1, 2, 3}, turned), nullptr);
    // The two earlier errors, plus one for the data key and one for the missing prefab.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 4);
}

// Data files are read from the application's content folder; with none, from nowhere (not the
// working folder).
TEST(AssetCatalogueTest, ReadsTheApplicationsContentFolderAndWithoutOneReadsNothing) {
    TempFolder folder;
    { std::ofstream(folder.path() / "good.json") << R"({"value": 5})"; }
    // Both settings belong to the whole process and are put back at the end, so that later tests
    // aren't affected.
    const auto previousContent = Application::ContentFolder();
    const auto previousWorking = std::filesystem::current_path();
    // Puts a readable good.json in the working folder. A catalogue that fell back to that folder
    // would succeed in the second round and be caught.
    std::filesystem::current_path(folder.path());
    for (bool set : {true, false}) {
        SCOPED_TRACE(set);
        Application::SetContentFolder(set ? folder.path() : std::filesystem::path());
        testing::TestWorld world;
        auto& catalogue = world.engine().Module<AssetCatalogue>();
        catalogue.RegisterDataFile("Good", "good.json");
        EXPECT_EQ(catalogue.Load("Good").has_value(), set);
        EXPECT_EQ(world.log().Contains(LogLevel::Error, "No content folder"), !set);
    }
    // Also leaves the temporary folder before its destructor deletes it.
    std::filesystem::current_path(previousWorking);
    Application::SetContentFolder(previousContent);
}

TEST(AssetCatalogueTest, InitialisationCanFail) {
    testing::TestWorld world;
    auto& catalogue = world.engine().Module<AssetCatalogue>();
    std::vector<bool> outcomes;
    catalogue.SetInitializeFails(true);
    catalogue.InitializeAsync([&](bool ok) { outcomes.push_back(ok); });
    world.Frame();
    // A failed attempt is not final: the same catalogue can be initialised again.
    catalogue.SetInitializeFails(false);
    catalogue.InitializeAsync([&](bool ok) { outcomes.push_back(ok); });
    world.Frame();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(catalogue.IsInitialized());
}

TEST(ObjectPoolTest, ReusesReleasedItemsAndRefusesADoubleRelease) {
    LogCapture log;
    int created = 0, destroyed = 0, got = 0, released = 0;
    // The created items are the numbers 1, 2 and 3, so it is easy to tell which one comes back.
    // The last argument limits the idle items to 2.
    ObjectPool<int> pool({[&] { return ++created; }, [&](int&) { ++got; },
                          [&](int&) { ++released; }, [&](int&) { ++destroyed; }},
                         true, 10, 2);
    int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_TRUE(pool.Release(a));
    // The refused release runs no callback, which keeps the count of releases at 3 below.
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already been released"));
    EXPECT_TRUE(pool.Release(b));
    EXPECT_TRUE(pool.Release(c));  // beyond the maximum of 2: destroyed
    EXPECT_EQ(destroyed, 1);
    // Items 1 and 2 are idle, and the one released last is handed out first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(created, 3);
    // Three first gets and one reuse. The reuse creates nothing, so the created count stays at 3.
    EXPECT_EQ(got, 4);
    // The surplus item got its release callback too, before it was destroyed.
    EXPECT_EQ(released, 3);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    testing::TestWorld world;
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 3));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 3), first[i]);
    for (int i = 0; i < 1000; ++i) {
        int n = Random::Range(2, 5);
        // Whole-number ranges leave out the upper bound, so Range(2, 5) gives 2, 3 or 4. The float
        // range below may include both ends.
        EXPECT_TRUE(n >= 2 && n < 5);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
        // The small margin allows for rounding in the length of a point on the rim.
        EXPECT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
