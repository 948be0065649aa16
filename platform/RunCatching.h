#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace platform {

// Runs a handler on a platform thread; whatever it throws is logged as "<what> failed: ..." and
// goes no further, so a faulty handler never ends the process.
template <typename Call>
void RunCatching(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(what) + " failed with an unknown error");
    }
}

}  // namespace platform
