// The visual random pick after a talent upgrade was bought: a marker jumps between the slots of the kinds
// that could have been raised, then blinks three times on the slot of the kind that was. The jumps use
// the presentation's own random numbers and never change the result; the waits count game time (the
// talents window does not pause the game).
//
// Template field: "selection" (the marker's path; it sits in an element whose pivot is its centre).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Talents/TalentType.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

class TalentSlotView;

class TalentUpgradeAnimation final : public Engine::Ui::WidgetOf<TalentUpgradeAnimation> {
 public:
  static constexpr const char* kTypeName = "TalentUpgradeAnimation";
  static constexpr int IterationCountRandom = 18;
  static constexpr int IterationCountFinish = 3;
  static constexpr double DurationRandomActive = 0.1;
  static constexpr double DurationRandomDisable = 0.05;
  static constexpr double DurationFinishActive = 0.5;
  static constexpr double DurationFinishDisable = 0.2;

  TalentUpgradeAnimation() = default;
  // A copy runs nothing of the original's.
  TalentUpgradeAnimation(const TalentUpgradeAnimation&) = default;
  TalentUpgradeAnimation& operator=(const TalentUpgradeAnimation&) = delete;
  ~TalentUpgradeAnimation() override;

  // Keys: ScenicLogic/Meta/Talents/TalentsFields.cpp
  static const Json::Fields<TalentUpgradeAnimation>& JsonFields();

  // `scheduler` runs the waits and `random` draws the jumps; either may be none (then the pick ends at
  // once, on the raised slot).
  void Initialize(std::vector<TalentSlotView*> slots, std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                  std::shared_ptr<Engine::Random> random);
  // `finished` runs once, after the last blink.
  void Play(std::vector<CoreLogic::Talents::TalentType> available, CoreLogic::Talents::TalentType upgraded,
            std::function<void()> finished);
  // Ends a running pick where it stands: the marker hidden, the finish action dropped unrun.
  void Stop();

  // The slot the last jump lit, or none.
  [[nodiscard]] const TalentSlotView* LastRandomSlot() const { return randomView_; }
  [[nodiscard]] Engine::Ui::Element* Selection() const;

 private:
  Engine::Tasks::Task<> PlayAsync(Engine::Tasks::CancellationToken token);
  [[nodiscard]] TalentSlotView* SlotOf(CoreLogic::Talents::TalentType type) const;
  void ShowSelectionAt(const TalentSlotView* slot, bool shown) const;

  std::string selection_ = "selection";

  Engine::Ui::Fresh<std::vector<TalentSlotView*>> slots_;
  Engine::Ui::Fresh<std::vector<CoreLogic::Talents::TalentType>> availableTalents_;
  Engine::Ui::Fresh<CoreLogic::Talents::TalentType> upgradeTalent_ = CoreLogic::Talents::TalentType::Strength;
  Engine::Ui::Fresh<TalentSlotView*> randomView_ = nullptr;
  Engine::Ui::Fresh<std::function<void()>> onFinishCallback_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Random>> random_;
  // A copy has a source of its own.
  Engine::Ui::Fresh<Engine::Tasks::CancellationSource> lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Talents
