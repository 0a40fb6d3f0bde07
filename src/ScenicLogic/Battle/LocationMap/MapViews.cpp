/*
 * Carries a teleport or an exchange from the player's accept click to its effect. The views share
 * one pattern: Bind stores the view and wires the buttons, Show fills in the content, and Unbind
 * drops both, after which the showing and hiding calls do nothing. Accepting spends the currency
 * first and acts only if that succeeds. Work that goes on after the window is asked to close runs
 * on local copies, because hiding the confirmation clears its request.
 */
#include "ScenicLogic/Battle/LocationMap/MapViews.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Shop/ShopType.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapWindow.h"
#include "ScenicLogic/Battle/LocationMap/ViewElements.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/TamberWorks/LocationMapEvents.h"

namespace TW::RH::ScenicLogic::Battle::LocationMap {

namespace {

// The chapter change, then the teleport's notice; nothing of the window is held, as it goes with the scene.
Engine::Tasks::Task<void> TeleportToChapterAsync(
    std::string chapterId, std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
    std::shared_ptr<SceneManagement::GameSceneManager> scenes,
    std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
    std::shared_ptr<Engine::Tween::TweenManager> tweens,
    std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  // The parameters are taken by value, so the coroutine keeps its own id and shared owners while
  // it is suspended. The event follows the await, so listeners hear of the teleport only once the
  // chapter change has finished.
  co_await Meta::UI::Windows::ChapterSelectWindow::ChangeChapterAsync(chapterId, chapters, scenes, battle,
                                                                      tweens, bus);
  bus->PushEvent(::TamberWorks::MapLocationTeleportEvent{chapterId});
}

}  // namespace

// The handlers capture `this`, so the view must stay at the same address until Unbind. Decline and
// background both reach the virtual Hide, which lets a derived view add its own clean-up.
void MapView::Bind(LocationMapWindow& window, Engine::Ui::Element& view) {
  window_ = &window;
  view_ = &view;
  wires_.Add(ViewElements::OnClick(view, Under(acceptBtn), [this] { YesBtnClicked(); }));
  wires_.Add(ViewElements::OnClick(view, Under(declineButton), [this] { NoBtnClicked(); }));
  wires_.Add(ViewElements::OnClick(view, Under(backgroundCloseBtn), [this] { NoBtnClicked(); }));
}

void MapView::Unbind() {
  wires_.Clear();
  window_ = nullptr;
  view_ = nullptr;
}

void MapView::Hide() {
  if (view_ != nullptr) ViewElements::SetShown(*view_, root, false);
}

void MapView::Activate() {
  if (view_ != nullptr) ViewElements::SetShown(*view_, root, true);
}

// Reads the root element's own active flag; an unbound view or a missing root counts as not shown.
bool MapView::IsShown() const {
  const Engine::Ui::Element* element = view_ != nullptr ? view_->Find(root) : nullptr;
  return element != nullptr && element->ActiveSelf();
}

// Records the request and fills the texts but does not make the view visible; that takes a
// separate Activate. Each overload clears the other's target, so a chapter id and a destination
// are never held together.
void MapTeleportConfirmView::Show(const std::string& chapterId, int64_t cost,
                                  const std::string& locationType) {
  teleportType_ = TeleportType::GlobalTeleport;
  chapterId_ = chapterId;
  teleportTransform_.reset();
  locationType_ = locationType;
  InitializeView(cost);
}

void MapTeleportConfirmView::Show(std::weak_ptr<Engine::Transform> destination, int64_t cost,
                                  const std::string& locationType) {
  teleportType_ = TeleportType::LocalTeleport;
  chapterId_.clear();
  // Held weakly, so an open confirmation does not keep the destination alive.
  teleportTransform_ = std::move(destination);
  locationType_ = locationType;
  InitializeView(cost);
}

void MapTeleportConfirmView::InitializeView(int64_t cost) {
  // Stored before the guard, so the cost is recorded even when no view is bound to display it.
  teleportCost_ = cost;
  if (view_ == nullptr || window_ == nullptr) return;
  const auto& currency = window_->Currency();
  ViewElements::SetText(*view_, Under(currencyAmountText),
                        std::to_string(currency ? currency->GetCurrencyAmount(Currency) : 0));
  ViewElements::SetText(*view_, Under(currencyCostText), std::to_string(cost));
  ViewElements::SetSprite(*view_, Under(currencyImage), window_->CurrencyIcon(Currency));
}

// The cost is left as it was, since the next Show overwrites it; with the type back at None,
// accepting would start neither kind of teleport.
void MapTeleportConfirmView::Hide() {
  MapView::Hide();
  teleportType_ = TeleportType::None;
  teleportTransform_.reset();
  chapterId_.clear();
}

void MapTeleportConfirmView::YesBtnClicked() {
  if (window_ == nullptr) return;
  CoreLogic::Debug::Log("Location map: teleport for " + std::to_string(teleportCost_));
  const auto& currency = window_->Currency();
  // The spend is also the check that the player can pay: the balance shown may be out of date, and
  // a refusal leaves the confirmation open with its request intact.
  if (!currency || !currency->TryToSpendCurrency(Currency, teleportCost_)) return;
  CoreLogic::Debug::Log("Location map: teleport of type " +
                        std::to_string(static_cast<int32_t>(teleportType_)));
  if (teleportType_ == TeleportType::LocalTeleport) {
    MoveCharacter();
  } else if (teleportType_ == TeleportType::GlobalTeleport) {
    TryChangeLocation();
  }
}

void MapTeleportConfirmView::MoveCharacter() {
  CoreLogic::Debug::Log("Location map: moving the hero");
  const std::shared_ptr<Engine::Transform> destination = teleportTransform_.lock();
  // Two checks are needed: the weak pointer may have expired, or something may still own a
  // transform that has already been destroyed.
  if (!destination || destination->IsDestroyed()) return;
  CoreLogic::Debug::Log("Location map: the destination stands");
  LocationMapWindow* window = window_;
  // Moves the text out, leaving the field empty, so that the event sent at the end does not depend
  // on this view once the window is closing.
  const std::string locationType = std::exchange(locationType_, {});
  const auto bus = window->Bus();
  const auto* root = window->GetWorld().FindObjectOfType<BattleController>();
  // Looked up before the window is asked to close, while its world can still be reached through
  // it.
  Player::PlayerController* hero = root != nullptr ? root->PlayerController() : nullptr;
  window->HideRequest();
  if (hero != nullptr) hero->TeleportWithPets(destination->Position());
  if (bus) bus->PushEvent(::TamberWorks::MapLocationTeleportEvent{locationType});
}

void MapTeleportConfirmView::TryChangeLocation() {
  LocationMapWindow* window = window_;
  const auto chapters = window->Chapters();
  const auto bus = window->Bus();
  if (!chapters || !bus || !chapters->ChapterExists(chapterId_)) return;
  // A copy is needed because Hide clears `chapterId_`, and the id is used again after HideRequest.
  const std::string chapterId = chapterId_;
  locationType_.clear();
  window->HideRequest();
  // The loader event carries the chapter change as a callback. It captures values and shared
  // pointers but neither `this` nor the window, so it can run after both are gone. The captures
  // themselves are read from the window here, after HideRequest, so the window must still exist
  // when that call returns.
  bus->PushEvent(SceneManagement::SceneShowLoaderEvent(
      [chapterId, chapters, scenes = window->Scenes(), battle = window->Battle(), tweens = window->Tweens(),
       bus] {
        if (!battle) return;
        // Nothing waits for the task; it reports its end through the bus.
        Engine::Tasks::Forget(TeleportToChapterAsync(chapterId, chapters, scenes, battle, tweens, bus));
      },
      SceneManagement::LoadingScreen::LoadingScreenType::Base, false));
}

// Fills in the values before showing them, so each opening displays the current balance.
void MapOfferView::Show() {
  InitializeView();
  Activate();
}

void MapOfferView::InitializeView() {
  // Without definitions there is no offer to read, and the texts and icons stay as they were.
  if (view_ == nullptr || window_ == nullptr || !window_->Definitions()) return;
  const CoreLogic::LocationMap::HomewardBoneOfferInfo& offer = window_->Definitions()->OfferInfo;
  const auto& currency = window_->Currency();
  ViewElements::SetSprite(*view_, Under(currencyRewardIcon), window_->CurrencyIcon(Currency));
  // The price's currency comes from the definitions, while the reward and the balance are always
  // in `Currency`.
  ViewElements::SetSprite(*view_, Under(currencyCostIcon), window_->CurrencyIcon(offer.CostCurrency));
  ViewElements::SetText(*view_, Under(currencyRewardText), std::to_string(offer.RewardValue));
  ViewElements::SetText(*view_, Under(currencyCostText), std::to_string(offer.CostValue));
  ViewElements::SetText(*view_, Under(currencyCurrentValueText),
                        std::to_string(currency ? currency->GetCurrencyAmount(Currency) : 0));
  ViewElements::SetSprite(*view_, Under(currencyCurrentIcon), window_->CurrencyIcon(Currency));
}

void MapOfferView::YesBtnClicked() {
  if (window_ == nullptr || !window_->Definitions() || !window_->Currency()) return;
  const CoreLogic::LocationMap::HomewardBoneOfferInfo& offer = window_->Definitions()->OfferInfo;
  const auto& currency = window_->Currency();
  const auto bus = window_->Bus();
  // With a CostValue of 50 and a RewardValue of 3, a player holding 60 ends with 10 and three more
  // bones. Only the offer closes then: the map stays open and no teleport starts, so the player
  // has to request it again.
  if (currency->TryToSpendCurrency(offer.CostCurrency, offer.CostValue)) {
    currency->AddCurrencyAmount(Currency, offer.RewardValue);
    if (bus) bus->PushEvent(::TamberWorks::MapOfferCurrencyExchangeSuccessEvent{});
    Hide();
    return;
  }
  // Reached when the price could not be paid, with nothing spent or credited. `bus` was copied
  // earlier, so the events below do not need the window after it is asked to close.
  Hide();
  window_->HideRequest();
  if (!bus) return;
  // Two requests go out in this order: the battle window limited to coin packs, then the hard
  // currency shop screen.
  bus->PushEvent(BattleShowWindowEvent(
      std::make_shared<Types::LootBoxWindowData>(std::vector{CoreLogic::Shop::ShopType::CoinPack}), true));
  bus->PushEvent(Meta::Meta_ScreenRequestedEvent{&Meta::ShopMetaScreenData::HardCurrency()});
}

// Needs no window pointer, because both buttons merely hide the notice.
void MapChapterBundleNotLoadedWindow::Bind(Engine::Ui::Element& view) {
  view_ = &view;
  wires_.Add(ViewElements::OnClick(view, root + "/" + closeButton, [this] { Hide(); }));
  wires_.Add(ViewElements::OnClick(view, root + "/" + backgroundButton, [this] { Hide(); }));
}

void MapChapterBundleNotLoadedWindow::Unbind() {
  wires_.Clear();
  view_ = nullptr;
}

void MapChapterBundleNotLoadedWindow::Show(const std::string& chapterIndex) {
  // The title is set first, so the notice never appears with the number of a chapter clicked
  // earlier.
  UpdateTitleText(chapterIndex);
  if (view_ != nullptr) ViewElements::SetShown(*view_, root, true);
}

void MapChapterBundleNotLoadedWindow::Hide() {
  if (view_ != nullptr) ViewElements::SetShown(*view_, root, false);
}

// Passes the chapter number as an argument of the localised text, so the wording around it stays
// with the translation.
void MapChapterBundleNotLoadedWindow::UpdateTitleText(const std::string& argument) {
  if (view_ != nullptr) ViewElements::SetTextArgs(*view_, root + "/" + titleText, {argument});
}

bool MapChapterBundleNotLoadedWindow::IsShown() const {
  const Engine::Ui::Element* element = view_ != nullptr ? view_->Find(root) : nullptr;
  return element != nullptr && element->ActiveSelf();
}

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
