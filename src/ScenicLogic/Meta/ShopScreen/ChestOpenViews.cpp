/*
 * Runs a chest opening from purchase to closing. Show stores the pack and bundle and asks Begin
 * how long to wait; Reveal then follows at once or when Tick has used up the wait. Reveal resets
 * the elements and starts the chest, whose callback leads to OnChestOpen, where the cards fly out
 * and a tween sequence ends by unlocking the close button. In the one-prize view a further
 * purchase feeds its reward back into Show. Inject has to come before the first Show, since the
 * steps rely on its services.
 */
#include "ScenicLogic/Meta/ShopScreen/ChestOpenViews.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::ChestKeyType;
using CoreLogic::Shop::Data::ChestPackData;
using Engine::Tween::TimeKind;
using TW::RH::Common::Vector2;

namespace {

// Falls back to the root so that the reward panel, which is built in the constructor, gets a valid
// reference even when the layout has no template.
Engine::Ui::Element& CardTemplate(Engine::Ui::Element& root) {
  Engine::Ui::Element* found = root.Find("rewards/Template");
  return found ? *found : root;
}

Engine::Ui::Element& Content(Engine::Ui::Element& root) {
  Engine::Ui::Element* found = root.Find("rewards");
  return found ? *found : root;
}

}  // namespace

// ---- ChestOpenBase --------------------------------------------------------------------------------

ChestOpenBase::ChestOpenBase(Engine::Ui::Element& root)
    : root_(&root), rewardPanel_(std::make_unique<RewardPanel>(Content(root), CardTemplate(root))) {}

ChestOpenBase::~ChestOpenBase() = default;

void ChestOpenBase::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
                           const ChestShopServices& services) {
  services_ = services;
  rewardPanel_->Inject(std::move(atlas), services.localization);
  // Both chests get the tween manager up front, since which one opens is known only once a pack is
  // shown.
  for (const char* chest : {"oldChest", "richChest"})
    if (Engine::Ui::Element* element = root_->Find(chest))
      if (auto* animation = element->Get<ChestAnimation>()) animation->SetTweens(services.tweens);
}

void ChestOpenBase::Initialize(Engine::Ui::UiSystem* ui) {
  DisableWholeView();
  if (Engine::Ui::Element* close = root_->Find("closeButton"))
    if (auto* button = close->Get<Engine::Ui::Button>())
      close_ = button->OnClick().Subscribe([this] { Hide(); });
  // While the view shows it answers the back key first; before it can close, the key does nothing.
  if (ui != nullptr)
    back_ = ui->Events().TakeBack([this] { return IsShown() ? root_ : nullptr; },
                                  [this] {
                                    if (!IsShown()) return false;
                                    if (CanClose()) Hide();
                                    return true;
                                  });
}

bool ChestOpenBase::IsShown() const {
  return root_->ActiveSelf();
}

// The button's own interactable flag is the only record of whether closing is allowed: Reveal
// clears it and the end of the sequence sets it. A view without a close button never reports that
// it can close.
bool ChestOpenBase::CanClose() const {
  Engine::Ui::Element* close = root_->Find("closeButton");
  const auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr;
  return button != nullptr && button->Interactable();
}

void ChestOpenBase::SetCloseInteractable(bool on) const {
  if (Engine::Ui::Element* close = root_->Find("closeButton"))
    if (auto* button = close->Get<Engine::Ui::Button>()) button->SetInteractable(on);
}

Engine::Ui::CanvasGroup* ChestOpenBase::Group(const char* path) const {
  Engine::Ui::Element* element = root_->Find(path);
  return element ? element->Get<Engine::Ui::CanvasGroup>() : nullptr;
}

Vector2 ChestOpenBase::SpawnPosition() const {
  const Engine::Ui::Element* spawn = root_->Find("spawn");
  return spawn ? spawn->WorldCenter() : root_->WorldCenter();
}

void ChestOpenBase::EnableWholeView() {
  root_->SetActive(true);
  if (services_.bus) services_.bus->PushEvent(Meta_BlockPageScrollEvent{false});
}

void ChestOpenBase::DisableWholeView() {
  // Read before the root is switched off, so hiding a view that is already hidden does not push a
  // second unblock event.
  const bool wasShown = root_->ActiveSelf();
  root_->SetActive(false);
  if (wasShown && services_.bus) services_.bus->PushEvent(Meta_UnblockPageScrollEvent{});
}

ChestAnimation* ChestOpenBase::GetChestByData(const ChestPackData& pack) const {
  // Every key type other than Old uses the rich chest.
  Engine::Ui::Element* element = root_->Find(pack.Key == ChestKeyType::Old ? "oldChest" : "richChest");
  return element ? element->Get<ChestAnimation>() : nullptr;
}

void ChestOpenBase::StartChest() {
  // Both are switched off because the last opening may have used the other one;
  // ChestAnimation::Show turns the chosen one back on.
  for (const char* chest : {"oldChest", "richChest"})
    if (Engine::Ui::Element* element = root_->Find(chest)) element->SetActive(false);
  if (currentChest_ != nullptr) currentChest_->Show([this] { OnChestOpen(); });
}

void ChestOpenBase::Show(const ChestPackData& pack, Bundle bundle, float delay,
                         std::function<void()> closeAction, bool firstTime) {
  closeAction_ = std::move(closeAction);
  // Only the address is kept and Reveal reads it later, so the pack must outlive the wait and the
  // opening.
  pack_ = &pack;
  // A null bundle becomes the shared empty one, because Reveal dereferences bundle_ without
  // checking it.
  bundle_ = bundle ? std::move(bundle) : CoreLogic::Rewards::RewardItems::Empty();
  // Drops a wait left by an earlier Show, which would otherwise reveal the view a second time.
  pendingDelay_.reset();
  const float wait = Begin(firstTime, delay);
  if (wait > 0.0f) {
    pendingDelay_ = wait;
    return;
  }
  Reveal();
  if (Engine::Ui::Element* header = root_->Find("header")) Engine::Ui::ForceRebuild(*header);
}

void ChestOpenBase::Tick(float realSeconds) {
  if (!pendingDelay_) return;
  *pendingDelay_ -= realSeconds;
  if (*pendingDelay_ > 0.0f) return;
  // Cleared before Reveal so that the countdown fires once.
  pendingDelay_.reset();
  Reveal();
  if (Engine::Ui::Element* header = root_->Find("header")) Engine::Ui::ForceRebuild(*header);
}

void ChestOpenBase::Hide() {
  if (services_.shop) services_.shop->SetDiscountAvailable(false);
  pendingDelay_.reset();
  DisableWholeView();
  // The action is moved out and cleared before the call, so it runs once per Show and may itself
  // open the view again with a new action. By then the view is already hidden.
  if (auto action = std::move(closeAction_)) {
    closeAction_ = nullptr;
    action();
  }
}

// ---- ChestOpenView --------------------------------------------------------------------------------

ChestOpenView::ChestOpenView(Engine::Ui::Element& root)
    : ChestOpenBase(root), buttonOpen_(root.Find("buyButton") ? *root.Find("buyButton") : root) {}

ChestOpenView::~ChestOpenView() {
  sequence_.Kill(true);
}

void ChestOpenView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
                           const ChestShopServices& services) {
  ChestOpenBase::Inject(std::move(atlas), services);
  buttonOpen_.Inject(services);
  // Built here rather than in the constructor because it needs the bus and the shop. Reveal's buy
  // handler uses it, so Inject must run before the button can be pressed.
  chestPackPostPurchase_ = std::make_unique<ChestPackPostPurchase>(
      services.bus, services.shop,
      [this](const ChestPackData& pack, Bundle reward) { OnPackBought(pack, reward); });
}

// The first opening ignores the delay and is revealed within Show. A repeat keeps it, which leaves
// the buy button's own animation time to finish.
float ChestOpenView::Begin(bool firstTime, float delay) {
  buttonOpen_.Enable(false, !firstTime);
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::OpenChest);
  EnableWholeView();
  return firstTime ? 0.0f : delay;
}

void ChestOpenView::Reveal() {
  sequence_.Kill(true);
  SetCloseInteractable(false);
  // A one-entry bundle without equipment shows its card under an empty title.
  const CoreLogic::Equipment::EquipmentData* item =
      bundle_->Equipment.empty() ? nullptr : bundle_->Equipment.front().get();
  // Plain equipment wins; otherwise the first item of the first random group is described. Later
  // groups are not looked at.
  if (item == nullptr && !bundle_->RandomEquipment.empty() &&
      !bundle_->RandomEquipment.begin()->second.empty())
    item = bundle_->RandomEquipment.begin()->second.front().get();
  const auto write = [this](const char* path, const std::string& key) {
    Engine::Ui::Element* element = root_->Find(path);
    auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
    if (label == nullptr) return;
    const auto* localization = services_.localization.get();
    if (localization) label->SetFont(localization->CurrentFontName());
    // An empty key clears the text left by the previous prize, and without localization the raw
    // key is shown.
    label->SetValue(key.empty() || !localization ? key : localization->GetTranslation(key));
  };
  write("description/title", item ? item->Name() : std::string());
  write("description/text", item ? item->Description() : std::string());
  rewardPanel_->Set(*bundle_);
  buttonOpen_.Set(pack_, [this](const ChestPackData& pack, BuyButtonType type) {
    chestPackPostPurchase_->OnClickBuy(pack, type);
  });
  buttonOpen_.UpdateView(false);
  // These start invisible, and the buy button below at zero scale, because OnChestOpen only
  // animates them up to 1.
  for (const char* group : {"header", "description", "closeButton"})
    if (auto* fade = Group(group)) fade->SetAlpha(0.0f);
  currentChest_ = GetChestByData(*pack_);
  // The previous opening shrank its chest to zero, so a repeat has to restore the size before the
  // chest plays.
  if (currentChest_ != nullptr) currentChest_->Owner().SetLocalScale(Vector3(1.0f));
  buttonOpen_.Root().SetLocalScale(Vector3(0.0f));
  StartChest();
}

void ChestOpenView::OnChestOpen() {
  if (!services_.tweens) return;
  Engine::Tween::TweenManager& tweens = *services_.tweens;
  rewardPanel_->Show(tweens, SpawnPosition(), RewardStartScale, RewardDelay, RewardDuration);
  // The base time grows by half a second per unit of ViewId. With ViewId 1, t is 0.5: the header
  // and description fade from 0.5 to 1.0 s, the chest shrinks from 1.5, the buy button grows from
  // 2.0 and the close button fades in from 2.5 to 3.0 s.
  const double t = 0.5 * rewardPanel_->ViewId();
  sequence_ = tweens.CreateSequence();
  if (auto* header = Group("header")) sequence_.Insert(t, Engine::Ui::Fade(tweens, *header, 1.0f, t));
  if (auto* description = Group("description"))
    sequence_.Insert(t, Engine::Ui::Fade(tweens, *description, 1.0f, t));
  if (currentChest_ != nullptr)
    sequence_.Insert(t + 1.0, Engine::Ui::Scale(tweens, currentChest_->Owner(), 0.0f, HideChestDuration));
  sequence_.Insert(t + 1.5, Engine::Ui::Scale(tweens, buttonOpen_.Root(), 1.0f, ShowBuyDuration));
  if (auto* close = Group("closeButton"))
    sequence_.Insert(t + 2.0, Engine::Ui::Fade(tweens, *close, 1.0f, ShowCloseDuration));
  // Closing and buying stay locked until everything has appeared, so a new opening does not start
  // over a running one.
  sequence_.OnComplete([this] {
    SetCloseInteractable(true);
    buttonOpen_.Enable(true, false);
  });
  sequence_.SetTarget(root_->LifeToken()).SetUpdate(TimeKind::Real);
}

void ChestOpenView::OnPackBought(const ChestPackData& pack, const Bundle& reward) {
  if (!reward) {
    DisableWholeView();
    return;
  }
  // The close action is passed as a copy of the member that Show assigns again, so the one given
  // at the first opening survives any number of repeats and runs at the final close.
  Show(pack, reward, buttonOpen_.UnSqueezeAnimationDuration(), closeAction_, false);
}

// ---- ChestOpenManyView ----------------------------------------------------------------------------

ChestOpenManyView::~ChestOpenManyView() {
  sequence_.Kill(false);
}

// Unlike the one-prize view, this one keeps the delay on a first opening too.
float ChestOpenManyView::Begin(bool, float delay) {
  EnableWholeView();
  return delay;
}

void ChestOpenManyView::Reveal() {
  sequence_.Kill(true);
  SetCloseInteractable(false);
  rewardPanel_->Set(*bundle_);
  for (const char* group : {"header", "closeButton"})
    if (auto* fade = Group(group)) fade->SetAlpha(0.0f);
  currentChest_ = GetChestByData(*pack_);
  // OnChestOpen scales the chest down to zero, so each opening starts by undoing that.
  if (currentChest_ != nullptr) currentChest_->Owner().SetLocalScale(Vector3(1.0f));
  StartChest();
}

void ChestOpenManyView::OnChestOpen() {
  if (!services_.tweens) return;
  Engine::Tween::TweenManager& tweens = *services_.tweens;
  rewardPanel_->Show(tweens, SpawnPosition(), RewardStartScale, RewardDelay, RewardDuration);
  // Here the header fades in at once, while the chest stays until t. With ViewId 6, t is 3: the
  // chest shrinks from 3.0 to 3.5 s and the close button fades in from 4.0 to 4.5 s, after which
  // closing is allowed.
  const double t = 0.5 * rewardPanel_->ViewId();
  sequence_.Kill(false);
  sequence_ = tweens.CreateSequence();
  if (auto* header = Group("header"))
    sequence_.Insert(0.0, Engine::Ui::Fade(tweens, *header, 1.0f, ShowTitleDuration));
  if (currentChest_ != nullptr)
    sequence_.Insert(t, Engine::Ui::Scale(tweens, currentChest_->Owner(), 0.0f, HideChestDuration));
  if (auto* close = Group("closeButton"))
    sequence_.Insert(t + 1.0, Engine::Ui::Fade(tweens, *close, 1.0f, ShowCloseDuration));
  sequence_.OnComplete([this] { SetCloseInteractable(true); });
  sequence_.SetTarget(root_->LifeToken()).SetUpdate(TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
