/*
 * Runs a lobbed bomb in two stages: the arc ends in one main explosion, and a delayed step then
 * sends the pieces out along ring directions. Each piece's tween explodes it on completion and
 * counts up piecesExploded_; the last one schedules the reset and the end of the attack.
 */
#include "skills/kits/Croco/CrocoExplosiveAttackParticle.h"

#include "engine/tween/Tweens.h"
#include "skills/effects/RingPieces.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void CrocoExplosiveAttackParticle::AddBombPieces(int count) {
    AddRingPieces(gameObject(), "BombPiece", count, _bombPieces);
}

void CrocoExplosiveAttackParticle::GetSmallBombsDirections() {
    _smallBombsDirectionList = VectorTransformHelper::RingDirections(_bombPieces.size());
}

void CrocoExplosiveAttackParticle::Throw(const engine::Vector3& target) {
    if (!pieceTweens_.empty())  // a throw that ended early
        ResetPieces();
    PlayThrowParticles(true);
    TargetPoint = target;
    // ThrowSmallBombs indexes this list by piece, so it is rebuilt for the present number of
    // pieces on each throw.
    GetSmallBombsDirections();
    mainExploded_.Rearm();
    piecesExploded_ = 0;
    _canSkillBreak = false;
    // Walls beside the launch point cannot set the bomb off while it arms; an arc that is already
    // over by then leaves the test off.
    AfterLaunch(kArming, [this] { _canSkillBreak = !mainExploded_.Exploded(); });
    ThrowTween = Lob(target, SkillStatsInfo->AttackSpeed).OnComplete([this] { ExplodeMainBomb(); });
}

void CrocoExplosiveAttackParticle::FrameTest() {
    if (_canSkillBreak &&
        CheckSkillBreak(transform().position(), kWallRadius, SkillStatsInfo->SkillBreakerLayerMask))
        ExplodeMainBomb();
}

void CrocoExplosiveAttackParticle::ExplodeMainBomb() {
    // The arc's completion and a wall hit both call this, and only the first one since Rearm goes
    // on.
    if (!mainExploded_.Trip())
        return;
    BlastAndBreak();
    _canSkillBreak = false;
    // Stops the arc where the bomb broke, since ThrowSmallBombs starts its pieces from that
    // position.
    ThrowTween.Kill();
    if (auto* bomb = _bombVisual.Get())
        bomb->SetActive(false);
    PlayEndHitParticle(false);
    AfterLaunch(kPiecesDelay, [this] { ThrowSmallBombs(); });
}

void CrocoExplosiveAttackParticle::ThrowSmallBombs() {
    // Without pieces no tween would ever complete to end the attack, so it ends here.
    if (_bombPieces.empty()) {
        OnAttackEnd(true, false);
        return;
    }
    const engine::Vector3 p = transform().position();
    for (std::size_t i = 0; i < _bombPieces.size(); ++i) {
        auto* piece = _bombPieces[i].Get();
        if (!piece)
            continue;
        const engine::Vector3 l = p + _smallBombsDirectionList[i] * _smallPiecesRange;
        // Heights come from _height alone, not from p. With p at x 2, direction +x, range 5 and
        // _height 3, the path passes x 4.5 at height 2 and ends at x 7 at height 2.4.
        const engine::Vector3 middle((l.x + p.x) / 2, _height / 1.5f, (l.z + p.z) / 2);
        piece->gameObject().SetActive(true);
        // Piece 3 waits 3 × 0.08 = 0.24 s before it moves, though this loop has already made it
        // active.
        pieceTweens_.push_back(engine::Tweens::Path(piece->transform(),
                                                    {middle, {l.x, _height / 1.25f, l.z}},
                                                    SkillStatsInfo->AttackSpeed * kPieceSpeedShare,
                                                    false, kLobPathResolution)
                                   .SetSpeedBased()
                                   .SetDelay(static_cast<float>(i) * kPieceStagger)
                                   .SetEase(_bombPiecesCurve)
                                   .OnComplete([this, piece] { ExplodeSmallBomb(*piece); }));
    }
}

void CrocoExplosiveAttackParticle::ExplodeSmallBomb(CrocoExplosiveAttackBombPieceParticle& piece) {
    if (piece.BombVisual)
        piece.BombVisual->SetActive(false);
    if (piece.ExplodeEffect)
        piece.ExplodeEffect->SetActive(true);
    // A DamageRadius of 3 gives each piece 2. Nothing here filters out earlier hits, so an enemy
    // near two landing spots can be reported by both.
    const auto found = DamageHelper::CreateOverlapSphereDamage(
        OwnedCharacter.Get(), SkillStatsInfo->DamageRadius / 1.5f, piece.transform().position(),
        SkillStatsInfo->EnemyLayerMask);
    OnSecondaryAttackDamage.Fire(DamageHelper::Targets(found));
    if (++piecesExploded_ < _bombPieces.size())
        return;
    // The delay leaves the last burst showing before ResetPieces hides it.
    AfterLaunch(kEndAfterLastPiece, [this] {
        ResetPieces();
        OnAttackEnd(true, false);
    });
}

void CrocoExplosiveAttackParticle::ResetPieces() {
    // Killed before the pieces are moved, or a running tween would pull its piece away from the
    // bomb again.
    for (auto& tween : pieceTweens_)
        tween.Kill();
    pieceTweens_.clear();
    for (const auto& ref : _bombPieces) {
        auto* piece = ref.Get();
        if (!piece)
            continue;
        piece->transform().SetLocalPosition(engine::Vector3(0.0f));
        if (piece->BombVisual)
            piece->BombVisual->SetActive(true);
        if (piece->ExplodeEffect)
            piece->ExplodeEffect->SetActive(false);
        piece->gameObject().SetActive(false);
    }
    if (auto* bomb = _bombVisual.Get())
        bomb->SetActive(true);
}

void CrocoExplosiveAttackParticle::OnDestroy() {
    // The completion callbacks hold this and a raw piece pointer, so none may run after
    // destruction.
    for (auto& tween : pieceTweens_)
        tween.Kill();
}

}  // namespace Glimmets::PvP
