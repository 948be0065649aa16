#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// Names for the characters of other participants, from an editor text of one name per line.
// Names are handed out once per battle; when every name is taken they come back with a number
// ("Ace 2"). Main thread only.
class RandomNameGenerator : public engine::Behaviour {
public:
    std::string _textAsset;  // editor
    std::vector<std::string> PickedNames;

    // Splits the text into names: each line trimmed, empty lines skipped.
    void Init();
    std::string GetRandomName();

    const std::vector<std::string>& Names() const { return _names; }

private:
    bool IsPicked(const std::string& name) const;
    // The name, or with the lowest number from 2 that is not yet handed out.
    std::string Numbered(const std::string& name) const;

    std::vector<std::string> _names;
};

}  // namespace Glimmets::PvP
