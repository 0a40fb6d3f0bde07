/*
 * Opens the way to the deck once the player's level is high enough, and passes its clicks on
 * through a stream. Setup applies the unlock level and then the badge; SetupNotification can also
 * be called alone when only the badge may have changed. Both ask for the services first.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void TaroCardsButton::OnAttached() {
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClicked.Emit(); });
}

void TaroCardsButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // Injection is repeated on every Setup and badge refresh, so a manager already held is kept and
  // only a missing one is asked for again.
  if (!battleManager_) battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  if (!taroCardsManager_) taroCardsManager_ = provider.GetService<CoreLogic::TaroCards::TaroCardsManager>();
  if (!defs_) defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
}

int32_t TaroCardsButton::UnlockLevel() const {
  return Battle::UI::UnlockLevel(defs_.get(), std::string(UnlockKey));
}

void TaroCardsButton::Setup() {
  Injection::ScenicInjector::Inject(*this);
  const int32_t level = UnlockLevel();
  if (auto* byLevel = WidgetAt<Battle::UI::Controllers::Utils::ActiveByLevelController>(
          Owner(), activeByLevelController_))
    byLevel->SetLevelToUnlock(level);
  // The unlock level itself is enough: with level 5 required, progression 4 blocks taps and 5
  // allows them. Without the battle manager the button takes none.
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    button->SetInteractable(battleManager_ && battleManager_->ProgressionLevel() >= level);
  SetupNotification();
}

void TaroCardsButton::SetupNotification() {
  Injection::ScenicInjector::Inject(*this);
  Engine::Ui::Element* badge = ElementAt(Owner(), notification_);
  if (badge == nullptr) return;
  // Either reason lights the badge; without the cards manager it is hidden.
  badge->SetActive(taroCardsManager_ &&
                   (taroCardsManager_->HasUpgradableCards() || taroCardsManager_->HasNewCards()));
}

bool TaroCardsButton::NotificationShown() const {
  const Engine::Ui::Element* badge = ElementAt(Owner(), notification_);
  return badge != nullptr && badge->ActiveSelf();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
