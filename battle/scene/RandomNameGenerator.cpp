/*
 * Builds a pool of distinct names from the text and draws from it at random, recording every
 * result in PickedNames. While a pool name is still free the draw is among the free ones; after
 * that any pool name is drawn and numbered. Init must run before the first draw, or the pool is
 * empty and the names are Bot, Bot 2, Bot 3.
 */
#include "battle/scene/RandomNameGenerator.h"

#include <algorithm>
#include <sstream>

#include "engine/Random.h"
#include "foundation/utilities/StringExtensions.h"

namespace Glimmets::PvP {
namespace {

constexpr const char* kFallbackName = "Bot";

std::string Trimmed(const std::string& line) {
    // The carriage return is included, so text with Windows line endings leaves none in the names.
    const auto first = line.find_first_not_of(" \t\r\f\v");
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t\r\f\v");
    return line.substr(first, last - first + 1);
}

}  // namespace

void RandomNameGenerator::Init() {
    _names.clear();
    PickedNames.clear();
    std::istringstream text(_textAsset);
    for (std::string line; std::getline(text, line);) {
        std::string name = Trimmed(line);
        if (!name.empty() && std::find(_names.begin(), _names.end(), name) == _names.end())
            _names.push_back(std::move(name));
    }
}

bool RandomNameGenerator::IsPicked(const std::string& name) const {
    return std::find(PickedNames.begin(), PickedNames.end(), name) != PickedNames.end();
}

std::string RandomNameGenerator::Numbered(const std::string& name) const {
    if (!IsPicked(name))
        return name;
    // With Ace and Ace 2 picked, number 2 is refused and Ace 3 returned.
    for (int number = 2;; ++number) {
        std::string candidate = name + " " + std::to_string(number);
        if (!IsPicked(candidate))
            return candidate;
    }
}

std::string RandomNameGenerator::GetRandomName() {
    // The pointers stay valid because nothing below changes _names.
    std::vector<const std::string*> free;
    for (const auto& name : _names)
        if (!IsPicked(name))
            free.push_back(&name);
    std::string name;
    if (!free.empty()) {
        name = *free[engine::Random::Range(0, static_cast<int>(free.size()))];
    } else {
        const std::string base =
            _names.empty() ? kFallbackName
                           : _names[engine::Random::Range(0, static_cast<int>(_names.size()))];
        name = Numbered(base);
    }
    PickedNames.push_back(name);
    return name;
}

}  // namespace Glimmets::PvP
