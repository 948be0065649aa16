#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// Adds count hidden children named name under parent to pieces, each carrying a Piece that has
// built its own parts (Piece::BuildParts): the parts an effect throws out in a ring.
template <class Piece>
void AddRingPieces(engine::GameObject& parent, const std::string& name, int count,
                   std::vector<engine::Ref<Piece>>& pieces) {
    for (int i = 0; i < count; ++i) {
        auto& object = engine::GameObject::Create(name, &parent);
        auto& piece = object.AddComponent<Piece>();
        piece.BuildParts();
        object.SetActive(false);
        pieces.emplace_back(&piece);
    }
}

}  // namespace Glimmets::PvP
