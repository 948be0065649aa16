#pragma once

#include <sstream>
#include <string>

namespace Glimmets::PvP::Tutorial {

// The default number text of the tutorial's labels and logs: "12.5", "30", "-20".
inline std::string DefaultNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace Glimmets::PvP::Tutorial
