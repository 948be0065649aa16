/*
 * Answers sign-in requests from a script and exposes a locally kept player id once one has
 * succeeded. The id is loaded or created in the constructor, before any request. Both kinds of
 * authentication share one script and differ only in the counter they raise.
 */
#include "platform/social/PlayGamesPlatform.h"

#include <fstream>
#include <random>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

std::string NewPlayerId() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = "g";
    for (int i = 0; i < 20; ++i)
        id += static_cast<char>('0' + digit(source));
    return id;
}

bool IsPlayerId(const std::string& text) {
    // The length is the "g" plus 20 digits, and the search starts at index 1 to pass over the
    // letter.
    return text.size() == 21 && text[0] == 'g' &&
           text.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Reads the kept id, or makes one and keeps it (through a temporary file and a rename).
std::string LoadOrCreatePlayerId(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / PlayGamesPlatform::kPlayerIdFileName;
    std::string id;
    // A missing file leaves the id empty, which the check below rejects, so a first run and a
    // damaged file both lead to a new id.
    std::getline(std::ifstream(file), id);
    if (IsPlayerId(id))
        return id;
    id = NewPlayerId();
    std::filesystem::path temp = file;
    temp += ".tmp";
    // The temporary stream closes at the end of this statement, so the file is flushed before the
    // rename.
    std::ofstream(temp, std::ios::binary | std::ios::trunc) << id << '\n';
    std::error_code ec;
    // This overload reports failure through ec instead of throwing. The new id still serves this
    // run, but a later run would make another.
    std::filesystem::rename(temp, file, ec);
    if (ec)
        engine::Log::Error("Play Games: cannot keep the player id in " + file.string());
    return id;
}

}  // namespace

PlayGamesPlatform::PlayGamesPlatform(engine::MainThreadQueue& queue,
                                     const std::filesystem::path& dataFolder)
    : queue_(queue), localUserId_(LoadOrCreatePlayerId(dataFolder)) {}

void PlayGamesPlatform::Authenticate(std::function<void(SignInStatus)> onDone) {
    ++authenticateCalls_;
    Answer(std::move(onDone));
}

void PlayGamesPlatform::ManuallyAuthenticate(std::function<void(SignInStatus)> onDone) {
    ++manualCalls_;
    Answer(std::move(onDone));
}

void PlayGamesPlatform::ScriptStatuses(std::vector<SignInStatus> statuses) {
    // Replaces whatever was left of the previous script.
    script_.assign(statuses.begin(), statuses.end());
}

void PlayGamesPlatform::Answer(std::function<void(SignInStatus)> onDone) {
    SignInStatus status = SignInStatus::Success;
    if (!script_.empty()) {
        // Taken when the request is made, so answers follow request order. With Canceled alone in
        // the script, the first request gets Canceled and the second gets Success.
        status = script_.front();
        script_.pop_front();
    }
    queue_.Enqueue([this, status, onDone = std::move(onDone)] {
        // Set before onDone, so the callback can already read LocalUserId. A later failure does
        // not clear it.
        if (status == SignInStatus::Success)
            signedIn_ = true;
        if (onDone)
            onDone(status);
    });
}

}  // namespace platform
