/*
 * Offers abilities on spinning cards, takes one choice and passes it to the battle manager.
 * PrepareForShowing fills the cards and info buttons, and ProcessShow blocks input, sets the title
 * and advert button and starts the entrance and the reels. Update ticks the cards and polls them
 * until none is spinning, which gives input back. A card's click then reaches AbilitySelected,
 * which hides the window and starts the banner. A successful rewarded advert resets the generated
 * offer and goes through the same filling and showing steps again.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"

#include <algorithm>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/ILog.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/UiTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using CoreLogic::BattleLogic::AbilityHolder;

namespace {
// The landing dips an icon 130 units and brings it back, 0.1 s each way, so a card counts as
// spinning for about 0.2 s after its reel stops.
constexpr float kLandingDrop = 130.0f;
constexpr double kLandingStep = 0.1;

using ScenicLogic::Common::UI::WidgetAt;

std::string IconOf(const std::string& abilityId) {
  return "Abilities/" + abilityId;
}
}  // namespace

// ---- LevelUpAbilityView ----

LevelUpAbilityView::LevelUpAbilityView(Engine::Ui::Element& card, Engine::Tween::TweenManager& tweens,
                                       std::function<void(const std::string&)> onSelected)
    : card_(&card),
      tweens_(tweens),
      nameText_(WidgetAt<Engine::Ui::Text>(card, "Name")),
      iconImage_(WidgetAt<Engine::Ui::Image>(card, "Icon")),
      infoButton_(WidgetAt<Engine::Ui::Button>(card, "InfoButton")),
      top_(card.Find("Reel/Top")),
      center_(card.Find("Reel/Center")),
      bottom_(card.Find("Reel/Bottom")) {
  for (size_t i = 0; i < icons_.size(); ++i) {
    // The three icons are found by index, "Reel/Icon0" to "Reel/Icon2"; a missing one stays null
    // and the reel code skips it.
    icons_[i].element = card.Find("Reel/Icon" + std::to_string(i));
    icons_[i].image = icons_[i].element != nullptr ? icons_[i].element->Get<Engine::Ui::Image>() : nullptr;
  }
  // Kept from construction, so that a landing cut short by another one still returns the centre to
  // its authored place.
  if (center_ != nullptr) centerIconPosition_ = center_->AnchoredPosition();
  if (auto* button = card.Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this, onSelected = std::move(onSelected)] {
      // The id is read at click time, so SetData can change the offer without a new subscription,
      // and a blanked card reports nothing.
      if (!abilityId_.empty() && onSelected) onSelected(abilityId_);
    });
}

LevelUpAbilityView::~LevelUpAbilityView() {
  // The sequence's completion callback captures this and must not fire after the card is gone.
  sequence_.Kill();
}

void LevelUpAbilityView::SetData(const std::string& abilityId, const std::string& text,
                                 const std::string& icon) {
  abilityId_ = abilityId;
  if (nameText_ != nullptr) nameText_->SetValue(text);
  if (iconImage_ != nullptr) iconImage_->SetSprite(icon);
}

void LevelUpAbilityView::SetActive(bool value) {
  card_->SetActive(value);
}

void LevelUpAbilityView::Select() {
  // Goes through the button's own stream, so the blank-id check in the click handler applies here
  // too.
  if (auto* button = card_->Get<Engine::Ui::Button>()) button->OnClick().Emit();
}

// Call this after SetData and with the reel at rest. Slot 0 copies the name and icon the card
// shows at this moment, and the icon positions read here are the ones StopSpin restores.
void LevelUpAbilityView::SetTurnoverData(const TurnOverItem& item1, const TurnOverItem& item2) {
  for (size_t i = 0; i < icons_.size(); ++i)
    originPositions_[i] =
        icons_[i].element != nullptr ? icons_[i].element->AnchoredPosition() : TW::RH::Common::Vector2{0.0f};
  const TurnOverItem own{nameText_ != nullptr ? nameText_->Value() : std::string(),
                         iconImage_ != nullptr ? iconImage_->Sprite() : std::string()};
  const TurnOverItem* items[] = {&own, &item1, &item2};
  for (size_t i = 0; i < icons_.size(); ++i) {
    icons_[i].abilityName = items[i]->text;
    if (icons_[i].image != nullptr) icons_[i].image->SetSprite(items[i]->sprite);
  }
}

void LevelUpAbilityView::StartSpin(int32_t maxTurnoverCount) {
  if (isSpining_) return;
  turnoverCount_ = 0.0f;
  // isSpining_ lasts until the landing bounce is over, while turning_ ends as soon as the reel
  // stops moving.
  isSpining_ = true;
  turning_ = true;
  // For a count of 3 the limit is 8, and the spin ends once the wraps exceed it, at the ninth:
  // three wraps for each of the three icons.
  turnoverLimit_ = 3.0f * static_cast<float>(maxTurnoverCount) - 1.0f;
}

void LevelUpAbilityView::Tick(float realSeconds) {
  if (!turning_ || top_ == nullptr || bottom_ == nullptr) return;
  const float topY = top_->AnchoredPosition().y;
  const float bottomY = bottom_->AnchoredPosition().y;
  for (size_t i = 0; i < icons_.size(); ++i) {
    Engine::Ui::Element* icon = icons_[i].element;
    if (icon == nullptr) continue;
    TW::RH::Common::Vector2 at = icon->AnchoredPosition();
    // At 60 frames a second this is about 33 units a frame.
    at.y -= SpinSpeed * realSeconds;
    if (at.y - bottomY <= 0.0f) {
      // The overshoot is carried over to keep the icons' spacing at any frame rate: with the top
      // at 300 and the bottom at -300, an icon at -310 reappears at 290.
      at = {top_->AnchoredPosition().x, topY + at.y - bottomY};
      // The name follows the icon after the one that wrapped. If they wrap in the order 0, 1, 2,
      // the last wrap belongs to icon 2 and brings back the name of icon 0, the offered ability.
      if (nameText_ != nullptr) nameText_->SetValue(icons_[NextIcon(i)].abilityName);
      turnoverCount_ += 1.0f;
    }
    icon->SetAnchoredPosition(at);
  }
  // Checked after the loop, so that every icon has finished this frame's move before StopSpin puts
  // them all back.
  if (turnoverCount_ > turnoverLimit_) {
    turning_ = false;
    StopSpin();
  }
}

void LevelUpAbilityView::StopSpin() {
  turning_ = false;
  // The icons return to their origins before the bounce reads the second icon's y below, which
  // makes the bounce end at the origin too.
  for (size_t i = 0; i < icons_.size(); ++i)
    if (icons_[i].element != nullptr) icons_[i].element->SetAnchoredPosition(originPositions_[i]);
  sequence_.Kill();
  sequence_ = tweens_.CreateSequence();
  if (center_ != nullptr) {
    sequence_
        .Insert(0.0, Engine::Ui::AnchorMoveY(tweens_, *center_, centerIconPosition_.y - kLandingDrop,
                                             kLandingStep))
        .Insert(kLandingStep,
                Engine::Ui::AnchorMoveY(tweens_, *center_, centerIconPosition_.y, kLandingStep));
  }
  if (Engine::Ui::Element* second = icons_[1].element) {
    const float y = second->AnchoredPosition().y;
    sequence_.Insert(0.0, Engine::Ui::AnchorMoveY(tweens_, *second, y - kLandingDrop, kLandingStep))
        .Insert(kLandingStep, Engine::Ui::AnchorMoveY(tweens_, *second, y, kLandingStep));
  }
  sequence_.AppendInterval(0.0);
  // Real time lets the landing play while the game is paused. The flag is cleared only on
  // completion, so the window's poll waits for the bounce as well as the reel.
  sequence_.SetUpdate(Engine::Tween::TimeKind::Real).OnComplete([this] {
    if (Audio::AudioController* audio = Audio::AudioController::Instance())
      audio->PlaySound(Audio::UISounds::ClickDrum);
    isSpining_ = false;
  });
}

// ---- LevelUpWindow ----

void LevelUpWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  // These pointers are tested where they are used, so a missing service costs only its own
  // feature; without the tween manager, though, OnCreated builds no cards at all.
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  abilities_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  log_ = provider.GetService<CoreLogic::ILog>();
  resources_ = provider.GetService<Engine::Resources>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

Engine::Ui::Element* LevelUpWindow::Find(std::string_view path) const {
  Engine::Ui::Element* view = View();
  return view != nullptr ? view->Find(path) : nullptr;
}

void LevelUpWindow::OnCreated() {
  if (!tweens_) return;
  Engine::Ui::Element* cards = Find("Panel/Cards");
  // The order of the children matters: a card's index picks its ability from the offer, its spin
  // length and the side of its tooltip.
  if (cards != nullptr)
    for (const auto& card : cards->Children())
      cards_.push_back(std::make_unique<LevelUpAbilityView>(
          *card, *tweens_, [this](const std::string& id) { AbilitySelected(id); }));
  if (auto* advert = WidgetAt<Engine::Ui::Button>(*View(), "Panel/AdButton"))
    advertisementClick_ = advert->OnClick().Subscribe([this] { OnAdvertisementButtonClicked(); });
  tooltips_ = TW::RH::ScenicLogic::UI::Common::BaseInfoController(Find("Tooltips"));
  Engine::Ui::Element* label = Find("Panel/title");
  Engine::Ui::Element* abilities = Find("Panel/Cards");
  animationController_ = std::make_unique<LevelUpAnimationController>(
      *tweens_,
      LevelUpAnimationTargets{
          .background = WidgetAt<Engine::Ui::Image>(*View(), "Backdrop"),
          .label = label,
          .labelGroup = label != nullptr ? label->Get<Engine::Ui::CanvasGroup>() : nullptr,
          .abilities = abilities,
          .abilitiesGroup = abilities != nullptr ? abilities->Get<Engine::Ui::CanvasGroup>() : nullptr});
  // Not in the window's view: the banner stays up after the window has hidden.
  Engine::Ui::Element* parent = View()->Parent();
  if (parent == nullptr || !resources_) return;
  std::unique_ptr<Engine::Ui::Element> banner;
  try {
    // A template that fails to load costs only the banner; abilityInfo_ stays null and its users
    // check for that.
    banner = Engine::Ui::LoadWindowTemplate(*resources_, kBannerTemplate, WidgetTypes());
  } catch (const Engine::Ui::UiTemplateError& error) {
    if (log_) log_->LogWarning(std::string("No chosen-ability banner: ") + error.what());
    return;
  }
  // The element tree takes ownership here; the window keeps a reference through AbilityInfo and a
  // life token to tell whether the element still exists.
  Engine::Ui::Element& adopted = (ui_ ? BannerRoot(*ui_) : *parent).Adopt(std::move(banner));
  bannerLife_ = adopted.LifeToken();
  // Without the interface system the width is 0, so the banner appears and leaves on the spot with
  // its scaling alone.
  const float width = ui_ ? ui_->ScreenToCanvas(ui_->ScreenPixels()).x : 0.0f;
  abilityInfo_ = std::make_unique<AbilityInfo>(adopted, *tweens_, width);
}

void LevelUpWindow::OnDestroy() {
  // The banner lies outside the window's view and has to be destroyed explicitly, unless its tree
  // went first. This needs abilityInfo_, so the reset comes after.
  if (abilityInfo_ && !bannerLife_.expired()) abilityInfo_->Banner().Destroy();
  abilityInfo_.reset();
  animationController_.reset();
  BattleWindowOf::OnDestroy();
}

std::optional<std::vector<std::string>> LevelUpWindow::LoadData() const {
  // Initialize and SetInfoView each ask for the list, so the info buttons match the cards only as
  // long as the manager repeats the same offer between the two calls.
  if (!battleManager_) return std::nullopt;
  return battleManager_->GenerateRandomAbilities(AbilityHolder::LevelUp);
}

std::string LevelUpWindow::NameOf(const std::string& abilityId) const {
  if (!abilities_) return abilityId;
  const auto& byId = abilities_->AbilityDataById();
  const auto it = byId.find(abilityId);
  // The result serves as a translation key; an unknown ability falls back to its id.
  return it != byId.end() && it->second != nullptr ? it->second->Name() : abilityId;
}

std::string LevelUpWindow::GetAbilityText(std::string_view key) const {
  return localization_ ? localization_->GetTranslation(key) : std::string(key);
}

void LevelUpWindow::PrepareForShowing() {
  // A new choice supersedes the last one's banner, which would otherwise stand still over the paused
  // window.
  if (abilityInfo_) abilityInfo_->Stop();
  BattleWindowOf::PrepareForShowing();
  Initialize();
  interactable_ = true;
  SetInfoView();
}

void LevelUpWindow::Initialize() {
  const auto ids = LoadData();
  // An offer of two on three cards blanks the third; abilities beyond the last card are dropped
  // with a warning.
  const size_t count = ids ? ids->size() : 0;
  if (count > cards_.size() && log_) log_->LogWarning("Cant display all skills : Not Enough Slots");
  for (size_t i = 0; i < cards_.size(); ++i) InitializeView(*cards_[i], i < count ? &(*ids)[i] : nullptr);
}

void LevelUpWindow::InitializeView(LevelUpAbilityView& card, const std::string* abilityId) {
  // Each offer sets every card's activity, so a card blanked once shows again for a fuller offer.
  card.SetActive(abilityId != nullptr && !abilityId->empty());
  if (abilityId == nullptr || abilityId->empty()) {
    // Clearing the id as well keeps a click on the hidden card from reporting an earlier offer.
    card.SetData({}, {}, {});
    return;
  }
  card.SetData(*abilityId, GetAbilityText(NameOf(*abilityId)), IconOf(*abilityId));
  TurnOverItem decoys[2];
  for (auto& decoy : decoys) {
    const auto* data = battleManager_ ? battleManager_->GenerateRandomAbility() : nullptr;
    // Without data the decoy stays empty, and its reel icon gets an empty sprite name.
    if (data != nullptr) decoy = {GetAbilityText(data->Name()), IconOf(data->ID())};
  }
  // Must follow SetData, since the reel's first slot copies the name and icon just set on the
  // card.
  card.SetTurnoverData(decoys[0], decoys[1]);
}

void LevelUpWindow::SetInfoView() {
  // Drops the subscriptions of the previous offer, so that one tap does not also describe an
  // ability no longer on the card.
  infoClicks_.clear();
  const auto ids = LoadData();
  for (size_t i = 0; i < cards_.size(); ++i) {
    Engine::Ui::Button* info = cards_[i]->InfoButton();
    if (info == nullptr || !ids || i >= ids->size()) continue;
    // The id is copied into the callback because the list is local to this method.
    infoClicks_.push_back(info->OnClick().Subscribe([this, i, id = (*ids)[i]] { ShowInfo(i, id); }));
  }
}

void LevelUpWindow::ShowInfo(size_t side, const std::string& abilityId) {
  const std::string name = NameOf(abilityId);
  Engine::Ui::Button* info = side < cards_.size() ? cards_[side]->InfoButton() : nullptr;
  // Left, centre, right: over the card it describes.
  const auto at = info != nullptr ? info->Owner().WorldCenter() : TW::RH::Common::Vector2{0.0f};
  // The side is clamped to 2, so a fourth card would use the same side as the third. The
  // description's key is the ability's name with "_info" added.
  tooltips_.Show(at, static_cast<TW::RH::ScenicLogic::UI::Common::BaseInfoSide>(std::min<size_t>(side, 2)),
                 GetAbilityText(name), GetAbilityText(name + "_info"));
}

void LevelUpWindow::ProcessShow() {
  // FinishSpins lifts this block once the reels have landed.
  BlockInput();
  const auto& data = WindowData();
  const bool isLevelUp = data && data->IsLevelUp;
  if (auto* label = WidgetAt<Engine::Ui::Text>(*View(), "Panel/title")) {
    if (localization_) label->SetFont(localization_->CurrentFontName());
    const auto* levelUps = battleManager_ ? battleManager_->LevelUpSystem() : nullptr;
    // A level-up title carries the number after the last taken level, so 4 gives 5. Without the
    // translations or the level system the plain label is used, and other offers get the
    // starting-abilities text.
    label->SetValue(isLevelUp && localization_ && levelUps != nullptr
                        ? localization_->GetTranslation(LabelKey, levelUps->LastTakenLevel() + 1)
                        : GetAbilityText(isLevelUp ? LabelKey : StartAbilitiesKey));
  }
  interactable_ = true;
  Engine::Ui::Element* advert = Find("Panel/AdButton");
  // Hidden first on every show, so it reappears only when this offer qualifies. The rewards system
  // is told of an offer only when the button is really there to be seen.
  if (advert != nullptr) advert->SetActive(false);
  auto* rewards = battleManager_ ? battleManager_->BattleRewardsSystem() : nullptr;
  if (isLevelUp && rewards != nullptr && rewards->CanOfferAbilityForAds() && advert != nullptr) {
    advert->SetActive(true);
    rewards->OnRewardedOfferedOnce();
  }
  if (animationController_) animationController_->StartSAnimations();
  StartSpins();
}

void LevelUpWindow::StartSpins() {
  if (auto* group = WidgetAt<Engine::Ui::CanvasGroup>(*View(), "Panel/Cards")) group->SetBlocksPointer(false);
  // The cards get 3, 4 and 5 turns, stopping at their 9th, 12th and 15th wraps, so they land one
  // after another from the first.
  for (size_t k = 0; k < cards_.size(); ++k) cards_[k]->StartSpin(static_cast<int32_t>(3 + k));
  waitingForSpin_ = true;
  spinCheckTimer_ = 0.0f;
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySoundLoop(Audio::UISounds::TalentUpgrade);
}

void LevelUpWindow::FinishSpins() {
  waitingForSpin_ = false;
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->StopSound();
  // Undoes the pointer setting made in StartSpins.
  if (auto* group = WidgetAt<Engine::Ui::CanvasGroup>(*View(), "Panel/Cards")) group->SetBlocksPointer(true);
  UnblockInput();
}

void LevelUpWindow::Update() {
  if (!IsShown()) return;
  // Unscaled time keeps the reels turning while this window pauses the game.
  const float seconds = GetWorld().GetTime().UnscaledDeltaTime();
  for (const auto& card : cards_) card->Tick(seconds);
  if (!waitingForSpin_) return;
  spinCheckTimer_ += seconds;
  // The cards move every frame, but their state is polled only every 0.1 s, so input may return
  // slightly after the last landing.
  if (spinCheckTimer_ < SpinCheckPeriod) return;
  spinCheckTimer_ = 0.0f;
  // True for an empty list as well, so a window without cards gets its input back at the first
  // check.
  if (std::none_of(cards_.begin(), cards_.end(), [](const auto& card) { return card->IsSpining(); }))
    FinishSpins();
}

void LevelUpWindow::AbilitySelected(const std::string& abilityId) {
  if (abilityId.empty() || !interactable_ || !IsShown()) return;
  // Cleared before anything else happens, so a second click, on this card or another, cannot hand
  // over a second ability.
  interactable_ = false;
  if (battleManager_) battleManager_->SelectAbility(abilityId, AbilityHolder::LevelUp);
  HideRequest();
  const std::string name = NameOf(abilityId);
  // Started after the hide request; the banner sits beside the window's view and stays visible
  // without it.
  if (abilityInfo_) abilityInfo_->ProcessShow(GetAbilityText(name), GetAbilityText(name + "_info"));
}

void LevelUpWindow::OnAdvertisementButtonClicked() {
  // Hidden at once, so the same offer cannot request a second advert while the first is pending.
  if (Engine::Ui::Element* advert = Find("Panel/AdButton")) advert->SetActive(false);
  if (!advertisementManager_) {
    // A missing manager takes the same path as a failed advert and shows the connection message.
    OnAdvertisementShown(false);
    return;
  }
  advertisementManager_->TryToShowRewarded(
      "VideoRewarded", [this](bool success) { OnAdvertisementShown(success); },
      CoreLogic::Advertisement::AdvertisingPlacementType::LevelUp,
      CoreLogic::Advertisement::TypeReward::LevelUp, 1);
}

void LevelUpWindow::OnAdvertisementShown(bool success) {
  if (!success) {
    if (eventManager_)
      eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    // The current cards stay on offer after a failure; only the advert button has gone.
    return;
  }
  // The result may arrive after the window was hidden, and then the offer must not be rolled
  // again.
  if (!IsShown()) return;
  auto* rewards = battleManager_ ? battleManager_->BattleRewardsSystem() : nullptr;
  if (rewards != nullptr) rewards->OnRewardedAbilityAccepted();
  // The reset has to precede Initialize, which loads the new offer; SetInfoView then binds the
  // info buttons to it, and ProcessShow spins the refilled reels.
  if (battleManager_) battleManager_->ResetAbilitiesGeneration();
  Initialize();
  SetInfoView();
  ProcessShow();
  // Comes last, so ProcessShow's check for another advert offer runs before this one is reported
  // as ended.
  if (rewards != nullptr) rewards->OnRewardedAbilityOfferEnded();
}

void LevelUpWindow::ProcessHide() {
  tooltips_.HideAll();
  // Closing in mid-spin would leave the looped sound playing; after a normal landing FinishSpins
  // has already stopped it.
  if (waitingForSpin_)
    if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->StopSound();
  waitingForSpin_ = false;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
