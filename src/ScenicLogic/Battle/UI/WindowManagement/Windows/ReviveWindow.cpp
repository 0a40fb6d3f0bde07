/*
 * Runs one showing of the revive offer, from its set-up to the announcement that follows it.
 * PrepareForShowing decides whether there is an offer, fills the labels, chooses the buttons and
 * starts the one-second tick. A successful revive, the close button, the back key and the end of
 * the countdown all go through Close, which asks for hiding; FinalizeHiding then plays the fade
 * and checks the hero's health. Two flags carry the state between these steps: offering_ marks a
 * showing with a real offer, and hiding_ marks a fade in progress, during which the handlers
 * ignore input.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ReviveWindow.h"

#include <fmt/format.h>

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "Engine/Object.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace {
// The first three travel as keys inside Meta_SystemMessageEvent, while kFreeKey is translated here
// for the advert button's label.
constexpr std::string_view kConnectionMessage = "Window_shop_system_connection";
constexpr std::string_view kGoldMessage = "Window_shop_system_gold";
constexpr std::string_view kNoFreeMessage = "Window_battle_resurrection_no_free";
constexpr std::string_view kFreeKey = "Window_battle_resurrection_free";
}  // namespace

// The code below tests each of these pointers before calling through it, so a service that was not
// provided switches off its own part of the window.
void ReviveWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  resurrection_ = provider.GetService<CoreLogic::BattleLogic::ResurrectionManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

// Null when there is no view, no element at the path or no button on that element, so callers test
// the result.
Engine::Ui::Button* ReviveWindow::FindButton(const std::string& path) const {
  Engine::Ui::Element* element = View() ? View()->Find(path) : nullptr;
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

Engine::Ui::Text* ReviveWindow::FindText(const std::string& path) const {
  Engine::Ui::Element* element = View() ? View()->Find(path) : nullptr;
  return element ? element->Get<Engine::Ui::Text>() : nullptr;
}

// The font is set together with the value, so a label takes the current language's font whenever
// it is rewritten. This window does not listen for language changes.
void ReviveWindow::SetText(const std::string& path, std::string value) const {
  Engine::Ui::Text* text = FindText(path);
  if (text == nullptr) return;
  text->SetValue(std::move(value));
  if (localizationManager_) text->SetFont(localizationManager_->CurrentFontName());
}

// Switches the button's parent rather than the button, so whatever else sits in the holder goes
// with it.
void ReviveWindow::ShowHolder(const std::string& buttonPath, bool shown) const {
  Engine::Ui::Element* button = View() ? View()->Find(buttonPath) : nullptr;
  if (Engine::Ui::Element* holder = button ? button->Parent() : nullptr) holder->SetActive(shown);
}

// Each handler captures this, so the subscriptions are kept in members and dropped in OnDestroy.
void ReviveWindow::OnCreated() {
  if (Engine::Ui::Button* button = FindButton(closeButton_))
    close_ = button->OnClick().Subscribe([this] {
      // Only this button asks for an interstitial. The countdown, the back key and a successful
      // revive call Close alone.
      Close();
      ShowInterstitialRequest();
    });
  if (Engine::Ui::Button* button = FindButton(hardButton_))
    hard_ = button->OnClick().Subscribe([this] { ProcessHardButton(); });
  if (Engine::Ui::Button* button = FindButton(adsButton_))
    ads_ = button->OnClick().Subscribe([this] { ProcessAdsButton(); });
  if (Engine::Ui::Button* button = FindButton(freeButton_))
    free_ = button->OnClick().Subscribe([this] { ProcessFreeButton(); });
  if (ui_) back_ = ui_->Events().TakeBack([this] { return View(); }, [this] { return OnBack(); });
  // The strip draws over the window, so a press while it is open closes the strip alone.
  if (Engine::Ui::Element* strip = View() ? View()->Find(specialPack_) : nullptr)
    specialPackScrollView_.Initialize(*strip, eventManager_, ui_.get());
}

void ReviveWindow::UpdateLabels() const {
  // The price the rules charge, not a fixed label.
  SetText(hardBtnText_, fmt::format("{} x {}", Defaults::ConstDefaults::Sprites::DefaultSprite_Gold,
                                    resurrection_ ? resurrection_->Price() : 0));
  SetText(adsBtnText_,
          fmt::format("{} {}", Defaults::ConstDefaults::Sprites::DefaultSprite_AD,
                      localizationManager_ ? localizationManager_->GetTranslation(kFreeKey) : std::string()));
  // Read at every showing: the stock changes between deaths.
  SetText(freeNotificationText_, std::to_string(resurrection_ ? resurrection_->FreeResurrectionAmount() : 0));
}

void ReviveWindow::PrepareForShowing() {
  // Both flags are reset first, so nothing from an earlier showing decides how this one runs.
  offering_ = false;
  hiding_ = false;
  if (resurrection_ && resurrection_->IsFirstResurrection()) {
    // The very first death offers nothing; the rest of this showing is skipped.
    resurrection_->SetIsFirstResurrection(false);
    BattleWindowOf::PrepareForShowing();
    // offering_ is still false here, so ProcessShow does not report an offer, PlaySound stays
    // silent and FinalizeHiding finishes without a fade.
    HideRequest();
    return;
  }
  BattleWindowOf::PrepareForShowing();
  offering_ = true;
  // A strip left open from before would hold the countdown in OnTick and swallow the back key in
  // OnBack.
  if (specialPackScrollView_.IsEnable()) specialPackScrollView_.DisableWholeView();
  UpdateLabels();
  // The free and hard-currency buttons exclude each other: while a free resurrection is available
  // the paid one is hidden. The advert button depends on its own availability and can stand beside
  // either.
  const bool free = resurrection_ && resurrection_->IsFreeAvailable();
  ShowHolder(adsButton_, resurrection_ && resurrection_->IsAdAvailable());
  ShowHolder(hardButton_, !free);
  ShowHolder(freeButton_, free);
  Engine::Ui::Element* view = View();
  auto* group = view ? view->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = view ? view->Find(body_) : nullptr;
  if (tweens_ && group && body) windowFadeAnimation_.ProcessShow(*tweens_, *group, *body);

  // The fraction is cut off, so a revive time of 5.9 gives a countdown from 5.
  reviveTimer_ = static_cast<int32_t>(resurrection_ ? resurrection_->ReviveTime() : 0.0f);
  timer_ = 0.0f;
  UpdateInterface(reviveTimer_);
  // Real seconds: the game is paused while the offer runs.
  if (timers_) counter_ = timers_->Every(1.0, Engine::Timers::TimeKind::Real, [this] { OnTick(); });
}

void ReviveWindow::ProcessShow() {
  if (offering_ && resurrection_) resurrection_->ReviveOffered();
}

void ReviveWindow::PlaySound() {
  if (offering_) BattleWindowOf::PlaySound();
}

// Every call also plays the timer sound, so it should run once for each number shown.
void ReviveWindow::UpdateInterface(int32_t seconds) const {
  SetText(timerText_, std::to_string(seconds));
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::RessurectionTimer);
}

void ReviveWindow::OnTick() {
  // The offer waits while the player looks at the top-up strip.
  if (specialPackScrollView_.IsEnable()) return;
  timer_ += 1.0f;
  const float remaining = static_cast<float>(reviveTimer_) - timer_;
  // Zero is still shown for a full second. With reviveTimer_ at 5, ticks one to five show 4, 3, 2,
  // 1 and 0, and the sixth gives -1 and closes the window.
  if (remaining < 0.0f) {
    Close();
    return;
  }
  UpdateInterface(static_cast<int32_t>(remaining));
}

// Does nothing when the window is not shown or is already fading, so a second press cannot ask for
// hiding twice. The tick is disposed before the request, so no number or timer sound follows it.
void ReviveWindow::Close() {
  if (!IsShown() || hiding_) return;
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->StopSound();
  counter_.Dispose();
  HideRequest();
}

// The result is dropped on purpose: the window closes whether or not an advert appears.
void ReviveWindow::ShowInterstitialRequest() const {
  if (advertisementManager_ && advertisementManager_->IsAdditionalAdsEnable())
    (void)advertisementManager_->TryToShowInterstitial(
        CoreLogic::Advertisement::AdvertisementManager::Interstitial);
}

// Returns false only when the window is not shown. A press that cannot close it, because of a
// fade, a disabled canvas or a close button that is not interactable, is still taken.
bool ReviveWindow::OnBack() {
  if (!IsShown()) return false;
  if (specialPackScrollView_.IsEnable()) return true;
  const Engine::Ui::Canvas* canvas = Canvas();
  const Engine::Ui::Button* button = FindButton(closeButton_);
  if (hiding_ || canvas == nullptr || !canvas->Enabled() || button == nullptr || !button->Interactable())
    return true;
  Close();
  return true;
}

void ReviveWindow::SystemMessage(std::string_view key) const {
  if (eventManager_) eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{std::string(key)});
}

void ReviveWindow::ProcessAdsButton() {
  if (!IsShown() || hiding_) return;
  // The advert stand-in of this machine needs no network, so reachability is not asked.
  if (!resurrection_ || !resurrection_->IsAdAvailable()) {
    SystemMessage(kConnectionMessage);
    return;
  }
  // The offer does not run on once an advert has started.
  counter_.Dispose();
  // The advert can outlast the window, so the callback holds a handle and leaves if the window is
  // gone. On failure the window stays open with the countdown stopped, and the player can still
  // use the other buttons.
  resurrection_->ShowAd([window = Engine::Handle<ReviveWindow>(this)](bool success) {
    ReviveWindow* self = window.Get();
    if (self == nullptr) return;
    if (success) {
      self->Close();
    } else {
      self->SystemMessage(kConnectionMessage);
    }
  });
}

void ReviveWindow::ProcessHardButton() {
  if (!IsShown() || hiding_ || !resurrection_) return;
  if (resurrection_->TryToBuyResurrection()) {
    Close();
    return;
  }
  // After a failed purchase the window stays open, and OnTick waits while the strip is up.
  if (eventManager_) eventManager_->PushEvent(Meta::Meta_ShopSpecialWindowEvent{});
  SystemMessage(kGoldMessage);
}

void ReviveWindow::ProcessFreeButton() {
  if (!IsShown() || hiding_ || !resurrection_) return;
  if (resurrection_->TryToFreeResurrection()) {
    Close();
    return;
  }
  // No free resurrection is left: its own message, not the connection one.
  SystemMessage(kNoFreeMessage);
}

// A missing battle, player or health counts as dead, so the event is still raised. After a
// successful revive the hero is alive and nothing is sent.
void ReviveWindow::AnnounceEndIfStillDead() const {
  const auto& player = battle_ ? battle_->Player() : nullptr;
  const auto& health = player ? player->HealthCharacteristic() : nullptr;
  if (health && health->IsAlive()) return;
  if (eventManager_) eventManager_->PushEvent(BattleCompletedEvent{});
}

void ReviveWindow::FinalizeHiding() {
  // A repeated call during the fade would start a second one and announce the end twice.
  if (hiding_) return;
  counter_.Dispose();
  Engine::Ui::Element* view = View();
  auto* group = view ? view->Get<Engine::Ui::CanvasGroup>() : nullptr;
  Engine::Ui::Element* body = view ? view->Find(body_) : nullptr;
  // With no offer, or without the parts a fade needs, hiding finishes at once.
  if (!offering_ || !tweens_ || !group || !body) {
    BattleWindowOf::FinalizeHiding();
    AnnounceEndIfStillDead();
    return;
  }
  // The end of the death is told only once the window has faded out.
  hiding_ = true;
  windowFadeAnimation_.ProcessHide(*tweens_, *group, *body, [window = Engine::Handle<ReviveWindow>(this)] {
    ReviveWindow* self = window.Get();
    if (self == nullptr) return;
    self->hiding_ = false;
    self->offering_ = false;
    // The qualified call goes straight to the base; a plain one would come back into this
    // override.
    self->BattleWindowOf::FinalizeHiding();
    self->AnnounceEndIfStillDead();
  });
}

// The fade and the tick are stopped and the subscriptions dropped before the base tears down, so
// none of them calls into a window being destroyed.
void ReviveWindow::OnDestroy() {
  windowFadeAnimation_.Stop();
  counter_.Dispose();
  close_ = {};
  hard_ = {};
  ads_ = {};
  free_ = {};
  back_ = {};
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
