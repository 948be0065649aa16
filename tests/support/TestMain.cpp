// The main of every test program: each test runs with a data folder of its own, made under the
// system's temporary folder and removed after it, and reads content from the source tree. No
// test reaches the user's data folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "content/paths/ContentFolder.h"
#include "engine/Application.h"

namespace {

// A fresh folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

// Gives each test a new data folder under root; between tests the data folder is root itself.
class DataFolders : public ::testing::EmptyTestEventListener {
public:
    explicit DataFolders(std::filesystem::path root) : root_(std::move(root)) {
        engine::Application::SetDataFolder(root_);
    }
    ~DataFolders() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        current_ = root_ / std::to_string(++count_);
        std::filesystem::create_directories(current_);
        engine::Application::SetDataFolder(current_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Application::SetDataFolder(root_);
        std::error_code ignored;
        std::filesystem::remove_all(current_, ignored);
    }

private:
    std::filesystem::path root_;
    std::filesystem::path current_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Application::SetContentFolder(Glimmets::Content::ContentFolder::Source());
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* folders = new DataFolders(MakeTempFolder("glimmets-test-"));
    listeners.Append(folders);
    int result = RUN_ALL_TESTS();
    delete listeners.Release(folders);
    return result;
}
