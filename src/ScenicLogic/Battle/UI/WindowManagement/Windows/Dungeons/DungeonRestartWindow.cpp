/*
 * Asks the player whether to restart a dungeon run and passes one yes or no to the callback that
 * came with the window data. The buttons lead to Accept or Refuse; Accept lets a rewarded advert
 * decide, and both end in Answer. The stored callback doubles as the "not answered yet" mark: it
 * is emptied before it is called, and FinalizeHiding answers no if it is still there.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonRestartWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

void DungeonRestartWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  ads_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void DungeonRestartWindow::OnCreated() {
  // A path without an element or button gives an empty subscription, so a template may leave a
  // button out.
  const auto wire = [this](const std::string& path, auto handler) {
    Engine::Ui::Element* element = View() ? View()->Find(path) : nullptr;
    auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr;
    return button ? button->OnClick().Subscribe(handler) : Engine::Ui::Subscription{};
  };
  accept_ = wire(acceptButton_, [this] { Accept(); });
  reject_ = wire(rejectButton_, [this] { Refuse(); });
  close_ = wire(closeButton_, [this] { Refuse(); });
}

void DungeonRestartWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  callback_ = WindowData() ? WindowData()->Callback : nullptr;
  advertising_ = false;
}

void DungeonRestartWindow::Accept() {
  if (!IsShown() || advertising_ || !callback_) return;
  if (!ads_) {
    Answer(false);
    return;
  }
  // Set before the advert is requested: if the result came back during the call, setting it
  // afterwards would leave both buttons locked.
  advertising_ = true;
  const Engine::Handle<DungeonRestartWindow> self(*this);
  (void)ads_->TryToShowRewarded(
      kPlacement,
      [self](bool success) {
        DungeonRestartWindow* window = self.Get();
        if (window == nullptr) return;
        window->advertising_ = false;
        if (!success && window->eventManager_)
          window->eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{std::string(kConnectionMessage)});
        window->Answer(success);
      },
      CoreLogic::Advertisement::AdvertisingPlacementType::DungeonRestart,
      CoreLogic::Advertisement::TypeReward::DungeonRestart, 1);
}

void DungeonRestartWindow::Refuse() {
  // A refusal during the advert is ignored, so the advert's result decides.
  if (!IsShown() || advertising_) return;
  Answer(false);
}

void DungeonRestartWindow::Answer(bool restart) {
  // Taken out first, so a callback that leads back into this window, or the hiding that follows,
  // finds nothing left to answer.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback(restart);
  HideRequest();
}

void DungeonRestartWindow::FinalizeHiding() {
  BattleWindowOf::FinalizeHiding();
  // Closed by another window before an answer: the run must not wait for good.
  if (callback_) {
    auto callback = std::move(callback_);
    callback_ = nullptr;
    callback(false);
  }
}

void DungeonRestartWindow::OnDestroy() {
  accept_ = {};
  reject_ = {};
  close_ = {};
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
