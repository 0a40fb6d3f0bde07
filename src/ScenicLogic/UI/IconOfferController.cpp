/*
 * Keeps an offer icon in step with the offer rules. State (offer id, button and timer flags) is
 * held here apart from the interface element, which may appear later or be replaced: setters
 * record the state first and touch the element only if it is found, and Bind replays the state
 * onto a new element. Events change the state, FixedUpdate retries the binding and rewrites the
 * countdown, and a tap pushes a window event. Services must be injected before OnAwake for the
 * first state to be read.
 */
#include "ScenicLogic/UI/IconOfferController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

namespace TW::RH::ScenicLogic::UI {

std::string IconOfferController::FormatTimeLeft(int64_t milliseconds) {
  // Whole seconds, rounded down: 93,784,999 ms gives 93,784 s, shown as 26:03:04, and 999 ms
  // already reads 00:00:00.
  const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
  return fmt::format("{0:02}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void IconOfferController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Construct(provider.GetService<CoreLogic::Offer::OfferManager>(),
            provider.GetService<CoreLogic::Events::EventManager>());
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  // Without the resource service both tables stay null and SetArtwork leaves the images as they
  // are.
  if (const auto resources = provider.GetService<Engine::Resources>()) {
    Engine::Log* log = provider.GetService<Engine::Log>().get();
    icons_ = GameResources::AtlasSpritesResource::Load(*resources, iconsResources, log);
    shopIcons_ = GameResources::AtlasSpritesResource::Load(*resources, shopResources, log);
  }
}

void IconOfferController::Construct(std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager,
                                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  offerManager_ = std::move(offerManager);
  eventManager_ = std::move(eventManager);
}

void IconOfferController::OnAwake() {
  InitState();
}

void IconOfferController::Start() {
  Bind();
}

void IconOfferController::OnEnable() {
  // The flag keeps a repeated enable from subscribing the handlers twice. With no event manager it
  // stays false, so a later enable tries again.
  if (!eventManager_ || subscribed_) return;
  eventManager_->SubscribeTo<&IconOfferController::ShowIconOffer>(this);
  eventManager_->SubscribeTo<&IconOfferController::HideIconOffer>(this);
  eventManager_->SubscribeTo<&IconOfferController::TryHideIconOfferOnBought>(this);
  subscribed_ = true;
}

void IconOfferController::OnDisable() {
  if (!eventManager_ || !subscribed_) return;
  eventManager_->UnSubscribeFrom<&IconOfferController::ShowIconOffer>(this);
  eventManager_->UnSubscribeFrom<&IconOfferController::HideIconOffer>(this);
  eventManager_->UnSubscribeFrom<&IconOfferController::TryHideIconOfferOnBought>(this);
  subscribed_ = false;
}

void IconOfferController::InitState() {
  std::string offerId;
  if (offerManager_ && offerManager_->TryGetIconOffer(offerId)) {
    SetButtonActivity(true);
    SetTimerActivity(offerManager_->IsTimerIconOffer(offerId));
    // The id must be set before InitButtonVisual, which throws on an empty one.
    currentShowingOfferId_ = offerId;
    InitButtonVisual();
    return;
  }
  SetButtonActivity(false);
}

void IconOfferController::ShowIconOffer(const CoreLogic::Offer::Events::ShowOfferIconEvent& e) {
  SetButtonActivity(true);
  SetTimerActivity(e.UseTimer);
  currentShowingOfferId_ = e.OfferId;
  InitButtonVisual();
}

void IconOfferController::HideIconOffer(const CoreLogic::Offer::Events::HideOfferIconEvent&) {
  SetButtonActivity(false);
  currentShowingOfferId_.clear();
}

void IconOfferController::TryHideIconOfferOnBought(const CoreLogic::Shop::Events::OfferBoughtEvent& e) {
  // Purchases of other offers are ignored. A match only asks the offer rules to take the icon
  // down; the id and flags here change when HideIconOffer runs.
  if (e.Data == nullptr || currentShowingOfferId_.empty() || e.Data->ID() != currentShowingOfferId_) return;
  if (offerManager_) offerManager_->TryHideSpecialIconOffer(currentShowingOfferId_);
}

void IconOfferController::SetButtonActivity(bool active) {
  buttonActive_ = active;
  if (Engine::Ui::Element* button = Button()) button->SetActive(active);
}

void IconOfferController::SetTimerActivity(bool active) {
  timerActive_ = active;
  if (Engine::Ui::Element* timer = Part(timerText)) timer->SetActive(active);
}

void IconOfferController::InitButtonVisual() {
  if (currentShowingOfferId_.empty()) throw std::logic_error("Try init not initialized offer");
  const CoreLogic::Offer::Data::SpecialOfferConfig* config = nullptr;
  // An offer without a config keeps the artwork already on the icon.
  if (!offerManager_ || !offerManager_->TryGetSpecialOfferConfig(currentShowingOfferId_, config) ||
      config == nullptr)
    return;
  SetArtwork(offerBackImage, config->IconOfferBack);
  SetArtwork(offerFrontImage, config->IconOfferFront);
}

void IconOfferController::SetArtwork(const std::string& imagePath, const std::string& spriteId) {
  Engine::Ui::Element* element = Part(imagePath);
  auto* image = element != nullptr ? element->Get<Engine::Ui::Image>() : nullptr;
  if (image == nullptr) return;
  // The first table wins when both know the id; the second is asked only after a miss. If neither
  // has it, the image keeps its current sprite.
  const std::string* sprite = icons_ ? icons_->FindSprite(spriteId) : nullptr;
  if (sprite == nullptr && shopIcons_) sprite = shopIcons_->FindSprite(spriteId);
  if (sprite != nullptr) image->SetSprite(*sprite);
}

void IconOfferController::FixedUpdate() {
  // Runs before the early return, so an icon that turns up late is wired even while hidden or
  // without a timer.
  Bind();
  if (!timerActive_ || !buttonActive_ || currentShowingOfferId_.empty() || !offerManager_) return;
  Engine::Ui::Element* timer = Part(timerText);
  auto* label = timer != nullptr ? timer->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  // The rules answer only for the icon offer they run; an icon shown for another has no countdown.
  std::string active;
  if (!offerManager_->TryGetIconOffer(active) || active != currentShowingOfferId_) return;
  label->SetValue(FormatTimeLeft(offerManager_->GetIconOfferTimer(currentShowingOfferId_)));
}

void IconOfferController::OnIconClicked() {
  // HideIconOffer clears the id, so a tap arriving after it opens nothing.
  if (currentShowingOfferId_.empty() || !eventManager_) return;
  eventManager_->PushEvent(Battle::BattleShowWindowEvent(
      std::make_shared<Battle::Types::StarterPackBattleWindowData>(currentShowingOfferId_, false), true));
}

Engine::Ui::Element* IconOfferController::Button() const {
  return ui_ && !iconOfferButton.empty() ? ui_->Find(iconOfferButton) : nullptr;
}

Engine::Ui::Element* IconOfferController::Part(const std::string& path) const {
  Engine::Ui::Element* button = Button();
  return button != nullptr ? button->Find(path) : nullptr;
}

void IconOfferController::Bind() {
  // The token is expired both before the first binding and after the bound element is gone, so a
  // rebuilt icon is wired again while a live one costs only this check.
  if (!boundTo_.expired()) return;
  Engine::Ui::Element* button = Button();
  if (button == nullptr) return;
  // Taken before the Button lookup, so an element lacking that control still counts as bound and
  // is not retried each step.
  boundTo_ = button->LifeToken();
  if (auto* control = button->Get<Engine::Ui::Button>())
    click_ = control->OnClick().Subscribe([this] { OnIconClicked(); });
  // Brings the new element to the held state, since changes made while no element existed reached
  // only the flags.
  button->SetActive(buttonActive_);
  if (Engine::Ui::Element* timer = Part(timerText)) timer->SetActive(timerActive_);
  // The check is needed because InitButtonVisual throws when no offer is held.
  if (!currentShowingOfferId_.empty()) InitButtonVisual();
}

}  // namespace TW::RH::ScenicLogic::UI
