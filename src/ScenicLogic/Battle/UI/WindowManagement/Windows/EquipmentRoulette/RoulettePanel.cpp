/*
 * Plays the equipment wheel: it draws the whole result in advance, pays for it, and only then
 * turns the wheel to each drawn slot. A soft or advert click plans a chain of stops, Credit
 * fetches the prize, and StartRoll, Tick and OnStop play the stops until Finish clears the chain.
 * The animation never decides the prize, so it can be interrupted at any stop. currentRarity_
 * follows the chain for display and returns to Common after the prize. RouletteRewardOpenView, at
 * the end, shows the prize as cards flying in.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RoulettePanel.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "Engine/Random.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

namespace Sprites = Meta::UI::Screens::InventoryScreen::ItemSlotExtensions;

namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;

Engine::Ui::Button* ButtonAt(const Engine::Ui::Element& view, const char* path) {
  Engine::Ui::Element* element = view.Find(path);
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

const char* KindKey(EquipmentType kind) {
  switch (kind) {
    case EquipmentType::Armor:
      return "Window_equipment_roulette_armor";
    case EquipmentType::Ring:
      return "Window_equipment_roulette_ring";
    case EquipmentType::Pet:
      return "Window_equipment_roulette_pet";
    // Any other kind, weapons included, gets the weapon text.
    default:
      return "Window_equipment_roulette_weapon";
  }
}

// The id of the bundle's item, empty when it pays none (scrolls, coins).
std::string ItemIdOf(const std::shared_ptr<CoreLogic::Rewards::RewardItems>& reward) {
  // Scrolls and coins are in neither list, so a bundle of those alone gives an empty id, as does a
  // null bundle.
  if (!reward || (reward->Equipment.empty() && reward->RandomEquipment.empty())) return {};
  const auto item = CoreLogic::Rewards::RewardItemsExtension::GetAnyEquipment(*reward);
  return item ? item->ID() : std::string();
}

}  // namespace

RoulettePanel::RoulettePanel(Engine::Ui::Element& view, std::vector<RouletteSlotData> slots,
                             RouletteSettings settings, Services services, Hooks hooks,
                             Engine::Random& random)
    : view_(&view),
      slots_(std::move(slots)),
      settings_(RouletteSpin::Validated(settings)),
      services_(std::move(services)),
      hooks_(std::move(hooks)),
      random_(&random) {
  if (auto* soft = ButtonAt(view, "Bottom/SoftButton"))
    softClick_ = soft->OnClick().Subscribe([this] { OnSoftClick(); });
  if (auto* ads = ButtonAt(view, "Bottom/AdsButton"))
    adsClick_ = ads->OnClick().Subscribe([this] { OnAdsClick(); });
}

RoulettePanel::~RoulettePanel() {
  *alive_ = false;
  rollTween_.Kill(false);
}

// The top rarity maps to itself, so further upgrade slots change nothing and the cast never leaves
// the enum's upper end.
Rarity RoulettePanel::NextRarity(Rarity rarity) {
  return rarity == Rarity::EnchantedLegendary ? rarity
                                              : static_cast<Rarity>(static_cast<int32_t>(rarity) + 1);
}

std::pair<int64_t, int64_t> RoulettePanel::HoursAndMinutes(int64_t milliseconds) {
  // Time already run out reads as 0 and 0 instead of negative parts. 7,530,000 ms gives 2 hours,
  // and the remaining 330,000 ms give 5 minutes; the last 30 seconds are dropped.
  const int64_t left = std::max<int64_t>(milliseconds, 0);
  return {left / kHour, left % kHour / kMinute};
}

std::optional<RouletteChain> RoulettePanel::PlanChain(const std::vector<RouletteSlotData>& slots,
                                                      Rarity rarity, Engine::Random& random) {
  // The loop below ends only on a slot that is not an upgrade, so a wheel with upgrades alone, or
  // with no slots, must be turned away here.
  const bool pays = std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot.isUpgrade; });
  if (!pays) return std::nullopt;
  RouletteChain chain;
  chain.rarity = rarity;
  for (;;) {
    // The index is used unchecked, so the upper bound has to be exclusive.
    const int32_t index = random.Range(0, static_cast<int32_t>(slots.size()));
    chain.stops.push_back(index);
    const RouletteSlotData& slot = slots[static_cast<size_t>(index)];
    // Example: starting at Common with slot 0 an upgrade and slot 3 a ring, the draws 0, 0, 3 give
    // the stops {0, 0, 3}, the kind Ring and a rarity two steps up.
    if (!slot.isUpgrade) {
      chain.kind = slot.equipmentType;
      return chain;
    }
    chain.rarity = NextRarity(chain.rarity);
  }
}

// Read from the element itself, so a new spin starts at the angle where the last one left the
// wheel.
float RoulettePanel::Rotation() const {
  const Engine::Ui::Element* root = view_->Find("Wheel/Root");
  return root ? root->Rotation() : 0.0f;
}

void RoulettePanel::SetupView() const {
  auto& roulette = *services_.roulette;
  // Brings the manager up to date first, since the buttons, the price and the remaining time below
  // are all read from it. The service must exist here; UpdateView checks that.
  roulette.TryUpdateState();
  if (auto* ads = ButtonAt(*view_, "Bottom/AdsButton")) ads->SetInteractable(roulette.HasAdSpin());
  if (auto* soft = ButtonAt(*view_, "Bottom/SoftButton")) soft->SetInteractable(roulette.HasSoftSpin());
  const Localization::LocalizationManager* localization = services_.localization.get();
  const auto write = [localization](Engine::Ui::Element* element, const std::string& key,
                                    const std::vector<std::string>& args) {
    auto* text = element ? element->Get<Engine::Ui::Text>() : nullptr;
    if (text == nullptr) return;
    if (localization) text->SetFont(localization->CurrentFontName());
    // Without localization the raw key is shown, and its arguments are not.
    text->SetValue(localization ? localization->GetTranslation(key, args) : key);
  };
  write(view_->Find("Bottom/SoftButton/label"), "Window_equipment_roulette_spin",
        {std::to_string(roulette.GetSoftSpinPrice())});
  // Whole days count as hours: 1 d 2 h 5 min reads 26 and 5.
  const auto [hours, minutes] = HoursAndMinutes(roulette.RemainingTime().value);
  write(view_->Find("Bottom/Remaining"), "Window_equipment_roulette_reset",
        {std::to_string(hours), std::to_string(minutes)});
}

void RoulettePanel::ColorSlots() const {
  Engine::Ui::Element* root = view_->Find("Wheel/Root");
  if (root == nullptr) return;
  // Stands in when no icons were loaded, so the sprite lookups below always have an atlas to ask.
  GameResources::AtlasSpritesResource fallback;
  GameResources::AtlasSpritesResource& atlas = services_.icons ? *services_.icons : fallback;
  const Localization::LocalizationManager* localization = services_.localization.get();
  for (size_t i = 0; i < slots_.size(); ++i) {
    Engine::Ui::Element* slot = root->Find("Slot" + std::to_string(i));
    if (slot == nullptr) continue;
    slot->SetActive(true);
    const bool upgrade = slots_[i].isUpgrade;
    // An upgrade slot wears the rarity it leads to.
    const Rarity rarity = upgrade ? NextRarity(currentRarity_) : currentRarity_;
    const auto sprite = [slot](const char* path, const std::string& id) {
      Engine::Ui::Element* part = slot->Find(path);
      if (auto* image = part ? part->Get<Engine::Ui::Image>() : nullptr) image->SetSprite(id);
    };
    sprite("background", Sprites::GetBackgroundItem(rarity, atlas));
    sprite("frame", Sprites::GetFrameItem(rarity, atlas));
    if (auto* label = slot->Find("label") ? slot->Find("label")->Get<Engine::Ui::Text>() : nullptr) {
      if (localization) label->SetFont(localization->CurrentFontName());
      const std::string key =
          upgrade ? "Window_equipment_roulette_upgrade" : KindKey(slots_[i].equipmentType);
      label->SetValue(localization ? localization->GetTranslation(key) : key);
    }
  }
}

void RoulettePanel::UpdateView() {
  // StartRoll shrinks the bottom bar to nothing. The tween is ended before the scale is set, or it
  // could go on shrinking the bar just restored.
  rollTween_.Kill(false);
  if (Engine::Ui::Element* bottom = view_->Find("Bottom")) bottom->SetLocalScale(Vector3(1.0f));
  if (services_.roulette) SetupView();
  ColorSlots();
}

void RoulettePanel::ResetFullView() {
  currentRarity_ = Rarity::Common;
  UpdateView();
}

// Makes all checks that need no payment, so a spin is never charged for a chain without a prize.
// An empty result means the click does nothing.
std::optional<RouletteChain> RoulettePanel::PlanPaidChain() {
  if (!services_.roulette || IsBusy()) return std::nullopt;
  auto chain = PlanChain(slots_, currentRarity_, *random_);
  if (!chain) {
    CoreLogic::Debug::LogError("EquipmentRoulette: no slot pays an item");
    return std::nullopt;
  }
  // Tested with the chain's final kind and rarity, the same pair Credit later uses to fetch the
  // reward.
  if (!services_.roulette->HasReward(chain->kind, chain->rarity)) {
    CoreLogic::Debug::LogError(fmt::format("EquipmentRoulette: no reward row for kind {0} at rarity {1}",
                                           static_cast<int>(chain->kind), static_cast<int>(chain->rarity)));
    return std::nullopt;
  }
  return chain;
}

void RoulettePanel::Credit(const RouletteChain& chain, int64_t cost) {
  auto reward = services_.roulette->GetReward(chain.kind, chain.rarity);
  // The cost is the soft price, or -1 for an advert spin. The item id is read before the reward is
  // moved into reward_, where it waits for OnStop to show it.
  if (services_.bus) services_.bus->PushEvent(CoreLogic::RouletteRolledEvent{cost, ItemIdOf(reward)});
  reward_ = std::move(reward);
}

void RoulettePanel::OnSoftClick() {
  auto chain = PlanPaidChain();
  if (!chain) return;
  // Read before the spin is taken, so the event reports the price this spin was offered at,
  // whatever TryToSoftSpin changes.
  const int64_t price = services_.roulette->GetSoftSpinPrice();
  // A refused payment drops the plan before anything is credited or turned.
  if (!services_.roulette->TryToSoftSpin()) return;
  Credit(*chain, price);
  StartChain(std::move(*chain));
}

void RoulettePanel::OnAdsClick() {
  auto chain = PlanPaidChain();
  if (!chain) return;
  // The advert may answer after the window is gone: the prize is credited whatever becomes of the panel.
  auto roulette = services_.roulette;
  auto bus = services_.bus;
  // The weak pointer expires with the panel and tells the callback whether this may still be used.
  // The manager and the event bus are captured as shared pointers and stay valid either way.
  std::weak_ptr<bool> alive = alive_;
  roulette->AdSpin([this, alive, roulette, bus, planned = *chain] {
    if (alive.expired()) {
      // The same reward call and event as in Credit, made through the captured services because
      // the panel's members no longer exist.
      const auto reward = roulette->GetReward(planned.kind, planned.rarity);
      if (bus) bus->PushEvent(CoreLogic::RouletteRolledEvent{-1, ItemIdOf(reward)});
      return;
    }
    // The wheel does not start inside the advert's callback. With stop_ at 0 and a pause set, Tick
    // counts the pause down and then calls StartRoll for the first stop.
    Credit(planned, -1);
    isRolling_ = true;
    chain_ = planned;
    stop_ = 0;
    pause_ = AdvertPause;
  });
}

void RoulettePanel::StartChain(RouletteChain chain) {
  chain_ = std::move(chain);
  stop_ = 0;
  StartRoll();
}

void RoulettePanel::StartRoll() {
  isRolling_ = false;
  pause_.reset();
  // StartRoll runs once for each stop, but the bottom bar shrinks only at the first; after an
  // upgrade it is already gone.
  if (stop_ == 0) {
    rollTween_.Kill(false);
    if (Engine::Ui::Element* bottom = view_->Find("Bottom"); bottom && services_.tweens) {
      // After the start button's release squeeze.
      const Engine::Ui::Element* soft = view_->Find("Bottom/SoftButton");
      const auto* squeeze = soft ? soft->Get<Meta::ButtonSqueezeAnimationOnClickButton>() : nullptr;
      Engine::Tween::Sequence shrink = services_.tweens->CreateSequence();
      // Without a squeeze animation on the button the shrink begins at once.
      shrink.Insert(squeeze ? squeeze->UnSqueezeAnimationDuration() : 0.0,
                    Engine::Ui::Scale(*services_.tweens, *bottom, 0.0f, StartButtonFadeDuration));
      // Runs on real time, as the window pauses the game, and is bound to the bar's life token.
      shrink.SetTarget(bottom->LifeToken()).SetUpdate(Engine::Tween::TimeKind::Real);
      rollTween_ = shrink;
    }
  }
  if (hooks_.blockInput) hooks_.blockInput(true);
  // Needs chain_ set and stop_ inside its stops; the callers see to both.
  spin_.emplace(settings_, SlotCount(), chain_->stops[stop_], Rotation());
  if (hooks_.wheelSound) hooks_.wheelSound(true);
}

void RoulettePanel::Tick(float realSeconds, bool focused) {
  // Either a spin or a pause is in progress, and the spin goes first. For the stops {2, 5}: the
  // wheel reaches 2, stop_ becomes 1 and a pause runs; as 1 < 2 the wheel turns to 5, stop_
  // becomes 2, and after the last pause Finish is called.
  if (spin_) {
    spin_->Step(realSeconds, focused);
    if (Engine::Ui::Element* root = view_->Find("Wheel/Root")) root->SetRotation(spin_->Rotation());
    // OnStop destroys the spin, so it must not be touched after this call.
    if (spin_->IsDone()) OnStop();
    return;
  }
  if (!pause_) return;
  *pause_ -= realSeconds;
  if (*pause_ > 0.0f) return;
  pause_.reset();
  if (!chain_) return;
  if (stop_ < chain_->stops.size()) {
    StartRoll();
  } else {
    Finish();
  }
}

void RoulettePanel::OnStop() {
  spin_.reset();
  if (hooks_.wheelSound) hooks_.wheelSound(false);
  if (Engine::Ui::Element* root = view_->Find("Wheel/Root"))
    for (size_t i = 0; i < slots_.size(); ++i)
      if (Engine::Ui::Element* slot = root->Find("Slot" + std::to_string(i))) {
        slot->SetActive(false);
        slot->SetActive(true);
      }
  // Advanced before the pause, because Tick compares it with the number of stops to choose between
  // another roll and the end.
  const int32_t index = chain_->stops[stop_++];
  if (slots_[static_cast<size_t>(index)].isUpgrade) {
    // Repeats the step PlanChain took for this stop, so the colours on the wheel arrive at the
    // rarity of the prize already credited.
    currentRarity_ = NextRarity(currentRarity_);
    ColorSlots();
    pause_ = StopPause;
    return;
  }
  // The card opens as soon as the wheel stops. The reset then repaints the slots as Common and
  // brings the bottom bar back, while input stays blocked until Finish, one pause later.
  if (hooks_.rewardTook && reward_) hooks_.rewardTook(reward_);
  ResetFullView();
  pause_ = StopPause;
}

void RoulettePanel::Finish() {
  // The chain is cleared before the hooks run, so the panel is already free of it when input comes
  // back.
  chain_.reset();
  reward_.reset();
  if (hooks_.blockInput) hooks_.blockInput(false);
  if (hooks_.fortuneFinished) hooks_.fortuneFinished();
}

void RoulettePanel::Interrupt() {
  // Noted before the spin is dropped, so the sound is stopped only if the wheel was turning.
  const bool turning = spin_.has_value();
  spin_.reset();
  pause_.reset();
  isRolling_ = false;
  if (turning && hooks_.wheelSound) hooks_.wheelSound(false);
  // With no chain in progress, input and rarity are left as they are. The slots are not repainted
  // here; ResetFullView does that at the next showing.
  if (chain_) {
    chain_.reset();
    reward_.reset();
    currentRarity_ = Rarity::Common;
    if (hooks_.blockInput) hooks_.blockInput(false);
  }
}

// ---- RouletteRewardOpenView -----------------------------------------------------------------------

namespace {

Engine::Ui::Element& Found(Engine::Ui::Element& root, const char* path) {
  Engine::Ui::Element* found = root.Find(path);
  // Falls back to the root, so the card panel gets valid references even when a template lacks one
  // of the paths.
  return found ? *found : root;
}

}  // namespace

RouletteRewardOpenView::RouletteRewardOpenView(Engine::Ui::Element& root)
    : root_(&root),
      cards_(std::make_unique<Meta::ShopScreen::RewardPanel>(Found(root, "cards"),
                                                             Found(root, "cards/Template"))) {}

RouletteRewardOpenView::~RouletteRewardOpenView() = default;

void RouletteRewardOpenView::Inject(const RoulettePanel::Services& services) {
  cards_->Inject(services.icons, services.localization);
  tweens_ = services.tweens;
}

void RouletteRewardOpenView::Initialize() {
  // Starts hidden; Show is what brings the card up.
  root_->SetActive(false);
  if (auto* close = ButtonAt(*root_, "closeButton")) close_ = close->OnClick().Subscribe([this] { Hide(); });
}

bool RouletteRewardOpenView::IsShown() const {
  return root_->ActiveSelf();
}

void RouletteRewardOpenView::Show(const CoreLogic::Rewards::RewardItems& reward,
                                  std::function<void()> closeAction) {
  closeAction_ = std::move(closeAction);
  // Every prize of the bundle gets its card: a row may pay scrolls or coins beside (or instead of) an item.
  cards_->Set(reward);
  const Engine::Ui::Element* spawn = root_->Find("spawn");
  // The cards fly in from the centre of "spawn", or from the centre of the whole view when there
  // is none.
  const auto from = spawn ? spawn->WorldCenter() : root_->WorldCenter();
  // Staggers the cards by half a second: the first starts after RewardDelay, the second 0.5 s
  // later, the third 1.0 s later.
  int32_t i = 0;
  for (Meta::ShopScreen::RewardView* card : cards_->ActiveCards()) {
    card->SetDefaultView();
    if (tweens_)
      card->Show(*tweens_, from, RewardStartScale, RewardDelay + 0.5f * static_cast<float>(i++),
                 RewardDuration);
    else
      card->Show(false);
  }
  // Activated last, when the cards are already filled and set to their starting state.
  root_->SetActive(true);
}

void RouletteRewardOpenView::Hide() {
  root_->SetActive(false);
  // Taken out and cleared before the call, so an action that calls Hide again does not run twice,
  // and one that calls Show keeps the new action it sets.
  if (auto action = std::move(closeAction_)) {
    closeAction_ = nullptr;
    action();
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
