/*
 * Shows one quest on a card and plays its progress after a battle. Init copies the quest and sets
 * texts, bar and picture; Fill then runs a chain of tweens that grows the card, counts the bar up
 * and ends in the completion flip or in a shrink back to normal size. Active picks which of the
 * two value pairs is used, and CompletedBefore and CompletedByBattle compare that pair to choose
 * the path. Init has to run first, since it stores the quest and finds the services that the other
 * methods read.
 */
#include "lobby/quests/QuestCard.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/quest/QuestData.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Quest {
namespace {

constexpr float kBringTime = 0.2f;
constexpr float kFillTime = 1.0f;
constexpr float kFlipTime = 0.2f;

std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image)
        image->SetSprite(sprite);
}

}  // namespace

// A missing QuestData or an index other than 1 gives 0, so Shown never reads outside its two
// values: an ActiveValue of 5 gives 0.
int QuestCard::Active() const {
    const int index = Quest.QuestData ? Quest.QuestData->ActiveValue : 0;
    return index == 1 ? 1 : 0;
}

bool QuestCard::CompletedBefore() const {
    return Shown(Quest.Progresses) >= Shown(Quest.Values);
}

// True when this battle crossed the target. With a target of 10, going from 7 to 12 is true, 7 to
// 9 is false, and 10 to 12 is false because the quest was done already.
bool QuestCard::CompletedByBattle() const {
    return !CompletedBefore() && Shown(Quest.Values) <= Shown(Quest.AfterProgresses);
}

void QuestCard::Init(const Glimmets::Quest::Quest& quest, bool endgameQuest) {
    // The services are looked up before anything else because GetSprite, called further down,
    // reads two of them.
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    _userDataService = FindService<UserDataService>();
    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    Quest = quest;
    const int value = Shown(Quest.Values), progress = Shown(Quest.Progresses);
    if (_progressionSlider) {
        _progressionSlider->SetMinValue(0.0f);
        _progressionSlider->SetMaxValue(static_cast<float>(value));
    }
    SetProgression(static_cast<float>(progress), static_cast<float>(value));
    // Replaces the text SetProgression has just written: the card at rest reads "3 / 10", while a
    // running count reads "3/10".
    if (_progressionText)
        _progressionText->SetText(std::to_string(progress) + " / " + std::to_string(value));
    if (_descriptionText)
        _descriptionText->SetText(Quest.Description);
    if (_rewardText)
        _rewardText->SetText(std::to_string(Quest.Reward));
    SetSprite(_questImage, GetSprite(Quest));
    // Comes after the normal setup because the completed look overwrites the progress text, the
    // bar and the quest picture.
    if (progress >= value)
        SetAsCompleted();
    if (endgameQuest && _increaseText) {
        _increaseText->gameObject().SetActive(true);
        _increaseText->SetText("+" + std::to_string(Shown(Quest.AfterProgresses) - progress));
    }
}

std::string QuestCard::GetSprite(const Glimmets::Quest::Quest& quest) const {
    if (!quest.QuestData)
        return {};
    const QuestData& data = *quest.QuestData;
    // This index reads both MainTypes and the two quest values, so it is checked against both
    // sizes before either is touched.
    const int gui = data.ActiveGUI;
    const bool creature = gui >= 0 && gui < 2 && gui < static_cast<int>(data.MainTypes.size()) &&
                          data.MainTypes[gui] == QuestMainType::Glimmet;
    // In a creature quest the value at this index is a creature's id. It leads to an asset code,
    // then to the catalogue entry and its picture; a step that finds nothing falls through to the
    // quest's own sprite.
    if (creature && _userDataService && _glimmetDataService)
        if (auto code = _userDataService->GetGlimmetAssetCodeWithId(quest.Values[gui]))
            if (auto creatureData = _glimmetDataService->GetPersistentDataWithAssetCode(*code))
                return creatureData->UIData.ProfileSprite;
    return data.Sprite;
}

// The text is rounded but the bar is not: at 7.6 of 10 the text reads "8/10" while the bar stands
// at 7.6, so it moves smoothly between whole numbers.
void QuestCard::SetProgression(float currentValue, float maxValue) {
    if (_progressionText)
        _progressionText->SetText(Whole(currentValue) + "/" + Whole(maxValue));
    if (_progressionSlider)
        _progressionSlider->SetValue(currentValue);
}

void QuestCard::SetAsCompleted() {
    if (_progressionText)
        _progressionText->SetText("COMPLETED");
    SetSprite(_fillImage, _completedFillSprite);
    SetSprite(_backgroundImage, _completedBackgroundSprite);
    SetSprite(_questImage, _completedQuestSprite);
    if (_progressionSlider)
        _progressionSlider->SetValue(_progressionSlider->maxValue());
}

// Turns the card edge-on, swaps in the completed look while its face can't be seen, and turns it
// back. The joined scale runs with the second turn and undoes the growth to 1.2 from Fill. The
// callback gets the reward only after that.
void QuestCard::SetAsCompleted(MedalsCallback callback) {
    engine::Transform& card = transform();
    _completedAnimationSequence.Kill();
    _completedAnimationSequence = engine::Tweens::Sequence(*this);
    _completedAnimationSequence
        .Append(engine::Tweens::LocalRotate(card, engine::Vector3(90.0f, 0.0f, 0.0f), kFlipTime))
        .AppendCallback([this] { SetAsCompleted(); })
        .Append(engine::Tweens::LocalRotate(card, engine::Vector3(0.0f), kFlipTime))
        .Join(engine::Tweens::Scale(card, 1.0f, kFlipTime))
        .AppendCallback([this, callback = std::move(callback)] {
            if (callback)
                callback(Quest.Reward);
        });
    // Reported during the call itself, without waiting for the flip to end.
    if (_pvpBaseSceneControllerService && _pvpBaseSceneControllerService->Analytics &&
        Quest.QuestData)
        _pvpBaseSceneControllerService->Analytics->OnQuestCompleted(Quest.Description, Quest.Reward,
                                                                    *Quest.QuestData);
}

void QuestCard::Fill(MedalsCallback callback) {
    if (CompletedBefore()) {
        FillImmediate(std::move(callback));
        return;
    }
    // Each tween is started when the one before it completes, and the callback is moved along with
    // it, so a single ending calls it. The lambdas are mutable because moving out of a capture
    // changes it.
    _bringFrontTween.Kill();
    _bringFrontTween = engine::Tweens::Scale(transform(), 1.2f, kBringTime);
    _bringFrontTween.OnComplete([this, callback = std::move(callback)]() mutable {
        const float max = static_cast<float>(Shown(Quest.Values));
        // The count may run past the target: going from 7 to 12 of 10 ends at "12/10" before the
        // completed text replaces it.
        _fillerTween = engine::Tweens::To<float>(
            *this, [this] { return static_cast<float>(Shown(Quest.Progresses)); },
            [this, max](float value) { SetProgression(value, max); },
            static_cast<float>(Shown(Quest.AfterProgresses)), kFillTime);
        _fillerTween.OnComplete([this, callback = std::move(callback)]() mutable {
            if (CompletedByBattle()) {
                SetAsCompleted(std::move(callback));
                return;
            }
            _bringBackTween = engine::Tweens::Scale(transform(), 1.0f, kBringTime);
            _bringBackTween.OnComplete([callback = std::move(callback)] {
                if (callback)
                    callback(0);
            });
        });
    });
}

void QuestCard::FillImmediate(MedalsCallback callback) {
    // Returns before SetProgression, which would write plain numbers over the completed text set
    // by Init.
    if (CompletedBefore()) {
        transform().SetLocalScale(engine::Vector3(1.0f));
        if (callback)
            callback(0);
        return;
    }
    transform().SetLocalScale(engine::Vector3(1.0f));
    SetProgression(static_cast<float>(Shown(Quest.Progresses)),
                   static_cast<float>(Shown(Quest.Values)));
    // A quest completed by this battle still plays its flip here, so its callback comes later;
    // otherwise the callback runs before this method returns.
    if (CompletedByBattle())
        SetAsCompleted(std::move(callback));
    else if (callback)
        callback(0);
}

}  // namespace Glimmets::Quest
