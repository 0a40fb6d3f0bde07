// The tracker's reward button: the goal's currency, as its tracker icon, and amount; a tap claims it
// once.
//   {"type": "LinearQuestRewardView", "currencyReward": "Icon", "currencyIcons": {"currencyResources":
//   [...]},
//    "currencyRewardAmount": "Amount", "main": "", "notification": "Notification", "rewardIcon": "Icon"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestViewBase.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

// The element names below are paths looked up through Part, so they are relative to this widget's
// own element. A part that is not found is skipped, not treated as an error.
class LinearQuestRewardView final : public LinearQuestViewBase {
 public:
  static constexpr const char* kTypeName = "LinearQuestRewardView";
  LinearQuestRewardView() = default;
  LinearQuestRewardView(const LinearQuestRewardView&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LinearQuestRewardView>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LinearQuestRewardView>& JsonFields();
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override;

  void Setup(const CoreLogic::LinearQuests::Data::LinearQuestData& quest) override;
  [[nodiscard]] bool IsCollected() const { return collected_; }
  // Set to true after a claim to block further taps, including those made while the panel is still
  // hiding; the next Setup clears it.
  void SetIsCollected(bool collected) { collected_ = collected; }

  // Carries no data, so a listener has to find the current quest itself.
  Engine::Ui::Fresh<Signal<>> OnRewardPressed;

 protected:
  [[nodiscard]] SequenceSteps ShowSteps() const override;
  [[nodiscard]] SequenceSteps HideSteps() const override;

 private:
  std::string currencyReward_ = "Icon";
  // While its currencyResources is empty, Setup leaves the icon's sprite as it is.
  GameResources::CurrencyIcons currencyIcons_;
  std::string currencyRewardAmount_ = "Amount";
  // Empty by default, which Part takes as this widget's own element, so the whole panel scales.
  std::string main_;
  std::string notification_ = "Notification";
  // Has the same default as currencyReward_, so one element both gets the sprite and is animated.
  std::string rewardIcon_ = "Icon";
  Engine::Ui::Fresh<bool> collected_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
