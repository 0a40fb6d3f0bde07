/*
 * Runs the pick as one coroutine. Initialize supplies the slots, scheduler and random source, Play
 * stores the kinds and the finish action and starts PlayAsync, and Stop or the destructor ends it
 * through the token of lifetime_. The slots are raw pointers, so they must outlive the pick. One
 * marker element serves both phases and is moved and switched by ShowSelectionAt.
 */
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Random.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

using CoreLogic::Talents::TalentType;
using Engine::Tasks::TimeKind;

TalentUpgradeAnimation::~TalentUpgradeAnimation() {
  // Cleared before the cancel, so a coroutine that the cancel wakes finds no action to run.
  onFinishCallback_ = nullptr;
  lifetime_.Cancel();
}

Engine::Ui::Element* TalentUpgradeAnimation::Selection() const {
  return ScenicLogic::Common::UI::ElementAt(Owner(), selection_);
}

void TalentUpgradeAnimation::Initialize(std::vector<TalentSlotView*> slots,
                                        std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                                        std::shared_ptr<Engine::Random> random) {
  slots_ = std::move(slots);
  scheduler_ = std::move(scheduler);
  random_ = std::move(random);
  ShowSelectionAt(nullptr, false);
}

TalentSlotView* TalentUpgradeAnimation::SlotOf(TalentType type) const {
  for (TalentSlotView* slot : slots_)
    if (slot != nullptr && slot->Type() == type) return slot;
  return nullptr;
}

void TalentUpgradeAnimation::ShowSelectionAt(const TalentSlotView* slot, bool shown) const {
  Engine::Ui::Element* marker = Selection();
  if (marker == nullptr || marker == &Owner()) return;
  // The slot and the marker may have different parents, so the slot's centre goes through world
  // space into the marker's parent. A null slot leaves the position as it was.
  if (slot != nullptr)
    if (Engine::Ui::Element* parent = marker->Parent())
      marker->SetAnchoredPosition(parent->WorldToLocal(slot->Owner().WorldCenter()));
  marker->SetActive(shown);
}

void TalentUpgradeAnimation::Play(std::vector<TalentType> available, TalentType upgraded,
                                  std::function<void()> finished) {
  availableTalents_ = std::move(available);
  upgradeTalent_ = upgraded;
  onFinishCallback_ = std::move(finished);
  Engine::Tasks::Forget(PlayAsync(lifetime_.Token()));
}

void TalentUpgradeAnimation::Stop() {
  onFinishCallback_ = nullptr;
  lifetime_.Cancel();
  // A cancelled source stays cancelled; a new one lets the next Play wait normally.
  lifetime_ = Engine::Tasks::CancellationSource();
  ShowSelectionAt(nullptr, false);
}

Engine::Tasks::Task<> TalentUpgradeAnimation::PlayAsync(Engine::Tasks::CancellationToken token) {
  Engine::Tasks::TaskScheduler* scheduler = scheduler_.get();
  if (scheduler != nullptr) {
    co_await scheduler->NextFrame(token);
    const auto count = static_cast<int32_t>(availableTalents_.size());
    // One kind gives no other to jump to: (0 + 1) % 1 is 0 again. The 18 jumps last 18 x 0.15 =
    // 2.7 s, the 3 blinks after them 3 x 0.7 = 2.1 s.
    if (count >= 2 && random_) {
      for (int jump = 0; jump < IterationCountRandom; ++jump) {
        // With 3 kinds, a draw of 2 while that kind was lit last becomes (2 + 1) % 3 = 0.
        int32_t index = random_->Range(0, count);
        // Never the same slot twice in a row.
        if (randomView_ != nullptr && availableTalents_[static_cast<size_t>(index)] == randomView_->Type())
          index = (index + 1) % count;
        randomView_ = SlotOf(availableTalents_[static_cast<size_t>(index)]);
        ShowSelectionAt(randomView_, true);
        co_await scheduler->Delay(DurationRandomActive, TimeKind::Game, token);
        ShowSelectionAt(nullptr, false);
        co_await scheduler->Delay(DurationRandomDisable, TimeKind::Game, token);
      }
    }
  }
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) {
    audio->StopSound();
    audio->PlaySound(Audio::UISounds::ClickTalents);
  }
  const TalentSlotView* target = SlotOf(upgradeTalent_);
  if (scheduler != nullptr) {
    for (int blink = 0; blink < IterationCountFinish; ++blink) {
      ShowSelectionAt(target, true);
      co_await scheduler->Delay(DurationFinishActive, TimeKind::Game, token);
      ShowSelectionAt(nullptr, false);
      co_await scheduler->Delay(DurationFinishDisable, TimeKind::Game, token);
    }
  }
  ShowSelectionAt(nullptr, false);
  // The member is emptied before the call, so the action may start a new pick and set its own
  // without losing it. After Stop it is null and nothing runs.
  if (auto finished = std::exchange(onFinishCallback_, nullptr)) finished();
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
