// The tracker's reward button: the goal's currency, as its tracker icon, and amount; a tap claims it
// once.
//   {"type": "LinearQuestRewardView", "currencyReward": "Icon", "currencyIcons": {"currencyResources": [...]},
//    "currencyRewardAmount": "Amount", "main": "", "notification": "Notification", "rewardIcon": "Icon"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestViewBase.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

class LinearQuestRewardView final : public LinearQuestViewBase {
 public:
  LinearQuestRewardView() = default;
  LinearQuestRewardView(const LinearQuestRewardView& other)
      : LinearQuestViewBase(other),
        currencyReward_(other.currencyReward_),
        currencyIcons_(other.currencyIcons_),
        currencyRewardAmount_(other.currencyRewardAmount_),
        main_(other.main_),
        notification_(other.notification_),
        rewardIcon_(other.rewardIcon_) {}
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LinearQuestRewardView>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override;

  void Setup(const CoreLogic::LinearQuests::Data::LinearQuestData& quest) override;
  [[nodiscard]] bool IsCollected() const { return collected_; }
  void SetIsCollected(bool collected) { collected_ = collected; }

  TW::RH::Common::Signal<> OnRewardPressed;

 protected:
  [[nodiscard]] SequenceSteps ShowSteps() const override;
  [[nodiscard]] SequenceSteps HideSteps() const override;

 private:
  std::string currencyReward_ = "Icon";
  GameResources::CurrencyIcons currencyIcons_;
  std::string currencyRewardAmount_ = "Amount";
  std::string main_;
  std::string notification_ = "Notification";
  std::string rewardIcon_ = "Icon";
  bool collected_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
