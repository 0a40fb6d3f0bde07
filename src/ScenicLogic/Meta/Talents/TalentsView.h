// The talent grid of the talents window: a slot per talent kind with its level and tooltip, and under it
// the panel whose button buys one upgrade of a kind the rules pick at random. After a purchase the
// marker's pick plays with every input blocked, then OnTalentUpdated names the kind raised.
//
// Template fields: "slots" (the TalentSlotView elements' paths, in grid order), "backgroundButton" (a
// Button covering the window's background), "upgradePanel" (the TalentsUpgradePanel's element),
// "infoController" (the element holding the "Left", "Center" and "Right" tooltips), "animation" (the
// TalentUpgradeAnimation's element).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Subscriptions.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/UI/Common/BaseInfoController.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::Engine {
class Random;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

class TalentSlotView;
class TalentsUpgradePanel;
class TalentUpgradeAnimation;

class TalentsView final : public Battle::UI::WindowManagement::Windows::ITalentsView,
                          public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TalentsView";
  TalentsView() = default;
  // A copy is initialized on its own.
  TalentsView(const TalentsView&) = default;
  TalentsView& operator=(const TalentsView&) = delete;
  ~TalentsView() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TalentsView>(*this);
  }
  void Read(const nlohmann::json& fields) override;

  void Initialize(const std::string& sprites,
                  const Battle::UI::WindowManagement::Windows::TalentsScreen& screen) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void UpdateViews() override;
  // A pick cut short by the screen's hiding lets go of the interface and its sound; the kind it raised
  // shows at the next refresh.
  void OnHidden() override;
  [[nodiscard]] Engine::Ui::Stream<CoreLogic::Talents::TalentType>& OnTalentUpdated() override {
    return talentUpdated_;
  }

  [[nodiscard]] const std::vector<TalentSlotView*>& Slots() const { return slots_; }
  // True from a bought upgrade until its pick has finished.
  [[nodiscard]] bool IsPicking() const { return picking_; }

 private:
  void UpdateSlots() const;
  void UpdatePanel() const;
  void ShowTooltip(const TalentSlotView& slot) const;
  void OnClickNotEnoughCurrency() const;
  void OnClickUpgrade();
  void OnAnimationFinished(CoreLogic::Talents::TalentType raised);
  // The pick is over: its input block ends.
  void ReleasePick();
  [[nodiscard]] TalentsUpgradePanel* Panel() const;
  [[nodiscard]] TalentUpgradeAnimation* Animation() const;

  std::vector<std::string> slotPaths_;
  std::string backgroundButton_;
  std::string upgradePanel_ = "UpgradePanel";
  std::string infoController_ = "Tooltips";
  std::string animation_ = "Selection";

  Engine::Ui::Fresh<std::vector<TalentSlotView*>> slots_;
  Engine::Ui::Fresh<ScenicLogic::UI::Common::BaseInfoController> info_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Talents::TalentManager>> talentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Currency::CurrencyManager>> currencyManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Account::AccountManager>> accountManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Random>> random_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Subscriptions subscriptions_;
  Engine::Ui::Fresh<Connection> currencyChanged_;
  Engine::Ui::Fresh<Connection> levelChanged_;
  Engine::Ui::Stream<CoreLogic::Talents::TalentType> talentUpdated_;
  Engine::Ui::Fresh<bool> picking_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::Talents
