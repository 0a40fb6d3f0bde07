/*
 * Runs the opening of a premium chest, from the delay before the window appears to the close
 * action. Show stores the bundle and starts the delay, Tick ends it through Appear, and Appear
 * sends a camera event that makes PremiumChestCameraController start the matching chest. That
 * chest's timeline pushes the completion event, on which OnChestOpened reveals the gear one card
 * at a time until ShowPrice offers the close button. The window and the camera controller share
 * only the bus and a HasChest query, and both need Tick with the elapsed real seconds to advance.
 */
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/Events/ShopScreenEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using OpeningComplete = UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent;

// ---- effects and chests --------------------------------------------------------------------------

void PremiumChestFXController::Set(const char* effect, bool shown) const {
  // An effect the chest's element tree lacks is skipped, so a chest may have just one of them or
  // none.
  if (Engine::Ui::Element* element = root_->Find(effect)) element->SetActive(shown);
}

void PremiumChestFXController::OnOpeningStarted() const {
  Set("openingEffect", true);
}

void PremiumChestFXController::OnOpeningCompleted() const {
  Set("openingEffect", false);
  Set("idleEffect", true);
}

// Turns off both effects because a chest can be hidden at any point of its timeline, before or
// after the opening mark.
void PremiumChestFXController::OnClosed() const {
  Set("idleEffect", false);
  Set("openingEffect", false);
}

PremiumChestAnimationController::PremiumChestAnimationController(
    Engine::Ui::Element& root, std::shared_ptr<CoreLogic::Events::EventManager> bus)
    : root_(&root), bus_(std::move(bus)), fx_(root) {}

// A chest without a PremiumChestAnimation lists no kinds, so it is never shown by a camera event
// nor counted by HasChest.
bool PremiumChestAnimationController::Lists(const std::string& chestKind) const {
  const auto* animation = root_->Get<PremiumChestAnimation>();
  if (animation == nullptr) return false;
  for (const std::string& id : animation->chestIds)
    if (id == chestKind) return true;
  return false;
}

void PremiumChestAnimationController::SetShown(bool shown) {
  // Read before SetActive changes it: the timeline starts only on the step from hidden to shown.
  // ShowPrice sends a second active event for a chest already in view, and that must not replay
  // the opening.
  const bool was = root_->ActiveSelf();
  root_->SetActive(shown);
  if (shown && !was) playing_ = 0.0f;
  if (!shown) {
    playing_.reset();
    fx_.OnClosed();
  }
}

void PremiumChestAnimationController::Tick(float realSeconds) {
  const auto* animation = root_->Get<PremiumChestAnimation>();
  if (!playing_ || animation == nullptr) return;
  const float before = *playing_;
  const float after = before + realSeconds;
  *playing_ = after;
  // The start is excluded and the end included, so a mark fires once: with a mark at 0.5, the
  // frame from 0.4 to 0.5 fires it and the one from 0.5 to 0.6 does not. Marks have to lie above
  // 0, since the clock starts at 0 and a mark there is never crossed.
  const auto crossed = [&](float at) { return before < at && after >= at; };
  // A frame may cross several marks: they fire in the timeline's order.
  if (crossed(animation->animationStarted)) OnAnimationStarted();
  if (crossed(animation->opening)) OnOpening();
  if (crossed(animation->opened)) {
    // Stopped before the event goes out; a reset afterwards could wipe out a timeline that a
    // listener had just restarted.
    playing_.reset();
    OnOpened();
  }
}

void PremiumChestAnimationController::OnAnimationStarted() const {
  fx_.OnOpeningStarted();
  if (const auto* animation = root_->Get<PremiumChestAnimation>())
    if (Audio::AudioController* audio = Audio::AudioController::Instance())
      audio->PlaySound(animation->sound);
}

void PremiumChestAnimationController::OnOpening() const {
  fx_.OnOpeningCompleted();
}

void PremiumChestAnimationController::OnOpened() const {
  // This event is what OnChestOpened waits for before it reveals the cards.
  if (bus_) bus_->PushEvent(OpeningComplete{});
}

PremiumChestCameraController::PremiumChestCameraController(
    Engine::Ui::Element& root, std::shared_ptr<CoreLogic::Events::EventManager> bus)
    : root_(&root), bus_(std::move(bus)) {
  // Only the chests found under the root get a controller. A pack whose chest is absent is handled
  // in PremiumChestOpenManyView::Appear, which asks HasChest.
  for (const char* name : {"pyramid", "cube", "noble", "resist"})
    if (Engine::Ui::Element* chest = root.Find(name)) chests_.emplace_back(*chest, bus_);
  root_->SetActive(false);
  // Goes through SetShown, not just the inactive root, so that each chest is itself inactive and
  // its first camera event counts as a step from hidden to shown.
  for (PremiumChestAnimationController& chest : chests_) chest.SetShown(false);
  if (bus_) bus_->SubscribeTo<&PremiumChestCameraController::OnPremiumChestCamera>(this);
}

PremiumChestCameraController::~PremiumChestCameraController() {
  if (bus_) bus_->UnSubscribeFrom<&PremiumChestCameraController::OnPremiumChestCamera>(this);
}

// An active event also hides the chests that do not list its kind, so a change of pack needs no
// closing event in between. An inactive event hides them all and resets their clocks.
void PremiumChestCameraController::OnPremiumChestCamera(const Meta_PremiumChestCameraEvent& event) {
  root_->SetActive(event.Active);
  for (PremiumChestAnimationController& chest : chests_)
    chest.SetShown(event.Active && chest.Lists(event.ChestKind));
}

void PremiumChestCameraController::Tick(float realSeconds) {
  for (PremiumChestAnimationController& chest : chests_) chest.Tick(realSeconds);
}

bool PremiumChestCameraController::HasChest(const std::string& chestKind) const {
  for (const PremiumChestAnimationController& chest : chests_)
    if (chest.Lists(chestKind)) return true;
  return false;
}

// ---- PremiumChestOpenManyView --------------------------------------------------------------------

PremiumChestOpenManyView::PremiumChestOpenManyView(Engine::Ui::Element& root) : root_(&root) {
  Engine::Ui::Element* content = root.Find("rewardPanel");
  Engine::Ui::Element* cardTemplate = content ? content->Find("Template") : nullptr;
  // Without the container or its card template there is no reward panel; later uses check the
  // pointer and the rest of the window still works.
  if (content != nullptr && cardTemplate != nullptr)
    rewardPanel_ = std::make_unique<RewardPanel>(*content, *cardTemplate);
}

PremiumChestOpenManyView::~PremiumChestOpenManyView() {
  // The bus holds this object's address while the window waits for a chest, and the window may be
  // destroyed during that wait.
  if (services_.bus) services_.bus->UnSubscribeFrom<&PremiumChestOpenManyView::OnChestOpened>(this);
  closeAction_ = nullptr;
}

void PremiumChestOpenManyView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
                                      const ChestShopServices& services,
                                      const PremiumChestCameraController* camera) {
  iconItems_ = std::move(iconItems);
  services_ = services;
  // Kept as a bare pointer and read later in Appear, so the camera controller has to outlive its
  // use here. Null is allowed and means that no chest will play.
  camera_ = camera;
  if (rewardPanel_) rewardPanel_->Inject(iconItems_, services_.localization);
}

// Inject should come first: hiding the window also releases the page scroll and turns the camera
// off, and those events are sent only when there is a bus.
void PremiumChestOpenManyView::Initialize(Engine::Ui::UiSystem* ui) {
  DisableWholeView();
  const auto listen = [this](const char* path, std::function<void()> action) {
    Engine::Ui::Element* element = root_->Find(path);
    if (auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr)
      clicks_.push_back(button->OnClick().Subscribe(std::move(action)));
  };
  listen("closeButton", [this] { Hide(); });
  listen("openBtn", [this] { OpenButton_OnClick(); });
  listen("skipButton", [this] { SkipButton_OnClick(); });
  if (ui != nullptr)
    back_ = ui->Events().TakeBack([this] { return IsShown() ? root_ : nullptr; },
                                  [this] {
                                    if (!IsShown()) return false;
                                    Engine::Ui::Element* close = root_->Find("closeButton");
                                    const auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr;
                                    // A close button that is present but not interactable keeps
                                    // the window open. The press still counts as handled while the
                                    // window is shown, so it is not passed on.
                                    if (button == nullptr || button->Interactable()) Hide();
                                    return true;
                                  });
  SetShown("closeButton", false);
}

bool PremiumChestOpenManyView::IsShown() const {
  return root_->ActiveSelf();
}

void PremiumChestOpenManyView::SetShown(const char* path, bool shown) const {
  if (Engine::Ui::Element* element = root_->Find(path)) element->SetActive(shown);
}

void PremiumChestOpenManyView::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (services_.localization) label->SetFont(services_.localization->CurrentFontName());
  label->SetValue(text);
}

void PremiumChestOpenManyView::Tint(const char* path, bool black) const {
  Engine::Ui::Element* element = root_->Find(path);
  if (auto* image = element ? element->Get<Engine::Ui::Image>() : nullptr)
    image->SetColor(black ? Engine::Ui::Color{0.0f, 0.0f, 0.0f, 1.0f}
                          : Engine::Ui::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void PremiumChestOpenManyView::Camera(bool active, bool inCenter) const {
  // The pack's id is the chest kind that the chests compare with their own lists. Before the first
  // Show there is no pack, as when Initialize hides the window, and the id is left empty.
  if (services_.bus)
    services_.bus->PushEvent(
        Meta_PremiumChestCameraEvent{active, inCenter, data_ ? data_->ID() : std::string()});
}

size_t PremiumChestOpenManyView::EquipmentCount() const {
  return gear_.size();
}

void PremiumChestOpenManyView::Show(const CoreLogic::Shop::Data::PremiumChestPackData& pack, Bundle reward,
                                    std::function<void()> closeAction) {
  // Only prepares the opening; the window becomes visible when the delay has run out in Tick. The
  // pack is kept by address and read again for the header and the camera events, even on hiding,
  // so it has to outlive those uses.
  closeAction_ = std::move(closeAction);
  rewardItems_ = std::move(reward);
  gear_.clear();
  if (rewardItems_) {
    // Flattens the gear into one list of cards, fixed equipment first: one fixed item plus two
    // random entries that drew 2 and 1 items make 4 cards. A null bundle leaves the list empty.
    gear_ = rewardItems_->Equipment;
    for (const auto& [random, drawn] : rewardItems_->RandomEquipment)
      gear_.insert(gear_.end(), drawn.begin(), drawn.end());
  }
  data_ = &pack;
  currentRewardIndex_ = 0;
  if (services_.bus) {
    // Dropped first so that a second Show without a Hide in between does not register the handler
    // twice.
    services_.bus->UnSubscribeFrom<&PremiumChestOpenManyView::OnChestOpened>(this);
    services_.bus->SubscribeTo<&PremiumChestOpenManyView::OnChestOpened>(this);
  }
  waitingForChest_ = true;
  SetupHeader();
  pendingDelay_ = windowOpeningDelayTime;
  if (rewardPanel_ && rewardItems_) rewardPanel_->Set(*rewardItems_);
}

void PremiumChestOpenManyView::Tick(float realSeconds) {
  if (!pendingDelay_) return;
  *pendingDelay_ -= realSeconds;
  if (*pendingDelay_ > 0.0f) return;
  // Cleared before Appear so that the window appears once for each Show.
  pendingDelay_.reset();
  Appear();
}

void PremiumChestOpenManyView::Appear() {
  SetShown("nextItemPanel", true);
  SetShown("openMorePanel", false);
  SetShown("openMoreSalePanel", false);
  Engine::Ui::Element* card = root_->Find("rewardView");
  if (auto* view = card ? card->Get<RewardView>() : nullptr) view->SetDefaultView();
  SetShown("rewardView", true);
  for (const char* path : {"openBtn", "skipButton", "description", "closeButton"}) SetShown(path, false);
  Tint("blackBG", true);
  SetShown("centerBG", false);
  SetShown("topBG", false);
  // The root has to be active before the direct OnChestOpened call below, which ignores anything
  // that arrives while the window is hidden.
  EnableWholeView();
  SetShown("chest", true);
  Camera(true, true);
  // No chest stands for this pack: nothing will report it opened, so the cards come at once.
  if (waitingForChest_ && data_ != nullptr && (camera_ == nullptr || !camera_->HasChest(data_->ID())))
    OnChestOpened(OpeningComplete{});
}

void PremiumChestOpenManyView::OnChestOpened(const OpeningComplete& /*event*/) {
  // Ignores a completion that comes after Hide, or a second one for the same opening; either would
  // bring the cards back or skip one.
  if (!waitingForChest_ || !IsShown()) return;
  waitingForChest_ = false;
  if (services_.bus) services_.bus->UnSubscribeFrom<&PremiumChestOpenManyView::OnChestOpened>(this);
  SetShown("chest", false);
  for (const char* path : {"rewardView", "description", "openBtn", "skipButton"}) SetShown(path, true);
  Tint("blackBG", false);
  SetShown("centerBG", true);
  SetShown("topBG", true);
  // A bundle without gear, such as one of currencies alone, has no cards to page through and goes
  // straight to the closing view.
  if (EquipmentCount() == 0) {
    ShowPrice();
    return;
  }
  UpdateRewardView();
}

// currentRewardIndex_ is the next card to show. With 3 items, the chest's opening shows item 0,
// two presses of the open button show items 1 and 2, and the third press finds index 3 and goes to
// ShowPrice.
void PremiumChestOpenManyView::UpdateRewardView() {
  const size_t index = static_cast<size_t>(currentRewardIndex_);
  if (index >= gear_.size()) return;
  const auto& item = gear_[index];
  Engine::Ui::Element* card = root_->Find("rewardView");
  if (auto* view = card ? card->Get<RewardView>() : nullptr; view != nullptr && item) {
    if (iconItems_) view->Set(*item, *iconItems_, services_.localization.get());
    view->ID = item->ID();
    view->Rarity = item->Rarity;
    view->Show(true);
  }
  if (item) {
    const auto translate = [this](const std::string& key) {
      return services_.localization ? services_.localization->GetTranslation(key) : key;
    };
    Write("description", translate(item->Description()));
    Write("header", translate(item->Name()));
  }
  // Advances even when the entry is null, so an empty entry costs one press but cannot hold up the
  // sequence.
  ++currentRewardIndex_;
}

void PremiumChestOpenManyView::OpenButton_OnClick() {
  if (static_cast<size_t>(currentRewardIndex_) < EquipmentCount())
    UpdateRewardView();
  else
    ShowPrice();
}

void PremiumChestOpenManyView::SkipButton_OnClick() {
  ShowPrice();
}

void PremiumChestOpenManyView::ShowPrice() {
  // The header last held an item's name, so the pack's name is put back.
  SetupHeader();
  if (rewardPanel_) rewardPanel_->Show(false);
  for (const char* path : {"rewardView", "openBtn", "skipButton", "description"}) SetShown(path, false);
  // The close button, hidden since Appear, comes back only here, after the last card or a skip.
  SetShown("closeButton", true);
  SetShown("chest", true);
  Tint("blackBG", true);
  SetShown("centerBG", false);
  SetShown("topBG", false);
  Camera(true, false);
}

void PremiumChestOpenManyView::SetupHeader() {
  if (data_ == nullptr) return;
  Write("header", services_.localization ? services_.localization->GetTranslation(data_->Name) : data_->Name);
}

void PremiumChestOpenManyView::EnableWholeView() {
  root_->SetActive(true);
  if (services_.bus) services_.bus->PushEvent(Meta_BlockPageScrollEvent{false});
}

void PremiumChestOpenManyView::DisableWholeView() {
  root_->SetActive(false);
  if (!services_.bus) return;
  services_.bus->PushEvent(Meta_UnblockPageScrollEvent{});
  // The camera event also resets the chest's timeline, so the next opening plays from the start.
  Camera(false, true);
}

void PremiumChestOpenManyView::Hide() {
  // Cancels a delay still running; otherwise the window would appear after it had been closed.
  pendingDelay_.reset();
  waitingForChest_ = false;
  if (services_.bus) services_.bus->UnSubscribeFrom<&PremiumChestOpenManyView::OnChestOpened>(this);
  DisableWholeView();
  // Moved out and cleared before the call, which comes last: the action may call Show again, and
  // the new close action it stores must not be overwritten here. It also keeps the action from
  // running twice.
  auto action = std::move(closeAction_);
  closeAction_ = nullptr;
  if (action) action();
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
