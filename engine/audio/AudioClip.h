#pragma once

#include <string>

namespace engine {

// An authored sound: its name and its length in seconds.
struct AudioClip {
    std::string name;
    float length = 0;
};

}  // namespace engine
