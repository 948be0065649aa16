#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "skills/effects/BlastGuard.h"
#include "skills/effects/LobAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveAttackBombPieceParticle.h"

namespace Glimmets::PvP {

// The cluster bomb: an arc to the target (armed against walls within 0.15 from 0.3 s on); the
// main explosion, once per throw, hits and breaks within DamageRadius, and 0.1 s later throws
// its pieces in a ring (piece i towards i × 360 / n degrees from +x towards +z, i × 0.08 s
// apart) over _smallPiecesRange; each piece hits within DamageRadius / 1.5 where it lands, as
// a second hit report. The attack ends, and the pieces are reset, 1 s after the last piece.
class CrocoExplosiveAttackParticle : public LobAttackParticle {
public:
    static constexpr float kArming = 0.3f;
    static constexpr float kWallRadius = 0.15f;
    static constexpr float kPiecesDelay = 0.1f;
    static constexpr float kPieceStagger = 0.08f;
    static constexpr float kPieceSpeedShare = 0.8f;
    static constexpr float kEndAfterLastPiece = 1.0f;

    engine::AnimationCurve _bombPiecesCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::Ref<CrocoExplosiveAttackBombPieceParticle>> _bombPieces;
    std::vector<engine::Vector3> _smallBombsDirectionList;
    float _smallPiecesRange = 5;
    bool _canSkillBreak = false;
    engine::Ref<engine::GameObject> _bombVisual;

    // Makes count pieces as inactive children, each with a body and a hidden burst.
    void AddBombPieces(int count);
    void GetSmallBombsDirections();
    void OnDestroy() override;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void ExplodeMainBomb();
    void ThrowSmallBombs();
    void ExplodeSmallBomb(CrocoExplosiveAttackBombPieceParticle& piece);
    void ResetPieces();

    BlastGuard mainExploded_;
    std::size_t piecesExploded_ = 0;
    std::vector<engine::Tween> pieceTweens_;
};

}  // namespace Glimmets::PvP
