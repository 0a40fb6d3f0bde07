/*
 * Takes one wheel from request to reward. Setup stores the request, Launch obtains the prizes and
 * fills the sectors, StartRollRequest begins the spin directly or from the advert's callback, and
 * Tick turns the wheel until it lands, then counts down a pause before Finish reports through the
 * hook. Progress is held in result_, spin_, winPause_, spun_ and finished_, which the steps test
 * to ignore calls out of turn. AddEffect stands apart: it needs a landed spin and must come before
 * the next ResetData clears the result.
 */
#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneTellerPanel.h"

#include <cmath>
#include <numbers>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelSystem.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/UI/Events/UIEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller {

using CoreLogic::BattleLogic::LuckyWheel::AbilityRewardItem;
using CoreLogic::BattleLogic::LuckyWheel::CurrencyRewardItem;
using CoreLogic::BattleLogic::LuckyWheel::LuckyWheelType;
using CoreLogic::BattleLogic::LuckyWheel::RewardType;

namespace {

// Gives null both when the path is missing and when the element lacks that widget, which is why
// the widgets are tested for null before use.
template <class W>
W* WidgetAt(const Engine::Ui::Element& root, std::string_view path) {
  Engine::Ui::Element* element = root.Find(path);
  return element != nullptr ? element->Get<W>() : nullptr;
}

}  // namespace

FortuneTellerPanel::FortuneTellerPanel(Engine::Ui::Element& root, bool advert, float radius,
                                       const FortuneTellerSettings& settings, Services services, Hooks hooks)
    : root_(&root),
      advert_(advert),
      settings_(settings),
      services_(services),
      hooks_(std::move(hooks)),
      rotationRoot_(root.Find("Wheel/Root")),
      startButton_(WidgetAt<Engine::Ui::Button>(root, "StartButton")),
      startLabel_(WidgetAt<Engine::Ui::Text>(root, "StartButton/label")),
      backButton_(WidgetAt<Engine::Ui::Button>(root, "BackButton")),
      adsCount_(WidgetAt<Engine::Ui::Text>(root, "AdsCount")) {
  // Sectors are found by counting up from Sector0, so the names must have no gaps: with Sector3
  // missing, Sector4 and later are never picked up. Index -1 means no prize has been assigned yet.
  for (int32_t i = 0; rotationRoot_ != nullptr; ++i) {
    Engine::Ui::Element* element = rotationRoot_->Find("Sector" + std::to_string(i));
    if (element == nullptr) break;
    sectors_.push_back({element, WidgetAt<Engine::Ui::Image>(*element, "Icon"),
                        WidgetAt<Engine::Ui::Text>(*element, "Text"), element->Find("Ok"), -1});
  }
  // Sector i sits where a turn of the root by its slot angle brings it under the pointer at the top.
  const auto count = static_cast<int32_t>(sectors_.size());
  for (int32_t i = 0; i < count; ++i) {
    // Slot angles run clockwise from the top, while cosine and sine count anticlockwise from the
    // right. A slot angle of 0 gives 90 degrees and the position (0, radius); a slot angle of 90
    // gives 0 degrees and (radius, 0).
    const float angle = 90.0f - static_cast<float>(FortuneWheelSpin::SlotAngle(i, count));
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    sectors_[static_cast<size_t>(i)].element->SetAnchoredPosition(
        {radius * std::cos(radians), radius * std::sin(radians)});
    // The sector is tilted by minus its slot angle, so it stands upright once the root has turned
    // it to the top.
    sectors_[static_cast<size_t>(i)].element->SetRotation(angle - 90.0f);
  }
  if (startButton_ != nullptr)
    startClick_ = startButton_->OnClick().Subscribe([this] { StartRollRequest(); });
  if (backButton_ != nullptr)
    backClick_ = backButton_->OnClick().Subscribe([this] { OnBackButtonPressed(); });
}

float FortuneTellerPanel::Rotation() const {
  return rotationRoot_ != nullptr ? rotationRoot_->Rotation() : 0.0f;
}

std::string FortuneTellerPanel::Translate(std::string_view key) const {
  return services_.localization != nullptr ? services_.localization->GetTranslation(key) : std::string(key);
}

// The sectors keep their old prizes and win marks here; FillSector overwrites them at the next
// Launch.
void FortuneTellerPanel::ResetData() {
  if (rotationRoot_ != nullptr) rotationRoot_->SetRotation(0.0f);
  if (startButton_ != nullptr) {
    startButton_->Owner().SetActive(true);
    startButton_->SetInteractable(true);
  }
  SetupView();
  request_.reset();
  result_.reset();
  spin_.reset();
  winPause_.reset();
  spun_ = false;
  finished_ = false;
  shownAbility_.clear();
}

void FortuneTellerPanel::SetupView() {
  if (!advert_) return;
  // Read at reset only, so the number shown stays as it is until the next ResetData. With no
  // manager it shows 0.
  const int32_t left = services_.fortuneTeller != nullptr ? services_.fortuneTeller->ADSpecialRewards() : 0;
  if (adsCount_ != nullptr) adsCount_->SetValue(Translate(AdsCountKey) + std::to_string(left));
  if (startLabel_ != nullptr) startLabel_->SetValue("<sprite name=AD> " + Translate(PlayKey));
}

void FortuneTellerPanel::Setup(Request request) {
  // Must come before the assignment, since it clears request_.
  ResetData();
  request_ = std::move(request);
}

void FortuneTellerPanel::Launch() {
  // Leaving early keeps result_ empty, and StartRollRequest then ignores the start button.
  if (!request_ || services_.battle == nullptr) return;
  result_ = services_.battle->GenerateLuckyWheelWorkResult(request_->WheelType);
  for (size_t i = 0; i < sectors_.size(); ++i) FillSector(sectors_[i], static_cast<int32_t>(i));
  SetControlledObjectsActive(true);
}

void FortuneTellerPanel::FillSector(Sector& sector, int32_t index) {
  // Sectors beyond the prize list are hidden: with 8 sectors and 6 prizes, sectors 6 and 7 go
  // inactive. They keep their old index, so WinView also checks that a sector is active.
  const bool has = result_ && index < static_cast<int32_t>(result_->Items.size());
  sector.element->SetActive(has);
  if (!has) return;
  const auto& prize = *result_->Items[static_cast<size_t>(index)];
  std::string description;
  // A currency prize of 50 reads "x50"; on the boss wheel, and for other kinds of prize, the text
  // stays empty.
  if (const auto* currency = dynamic_cast<const CurrencyRewardItem*>(&prize);
      currency != nullptr && request_->WheelType != LuckyWheelType::Boss)
    description = "x" + std::to_string(currency->GetAmount());
  sector.index = index;
  // From here on the win marks of an earlier spin are undone: ItemSelected may have shown "Ok" and
  // hidden the icon and text.
  if (sector.ok != nullptr) sector.ok->SetActive(false);
  if (sector.icon != nullptr) {
    sector.icon->Owner().SetActive(true);
    sector.icon->SetSprite(prize.IconName());
    sector.icon->SetPreserveAspect(true);
  }
  if (sector.text != nullptr) {
    sector.text->Owner().SetActive(true);
    sector.text->SetValue(description);
    sector.text->SetColor(prize.Color());
    if (services_.localization != nullptr) sector.text->SetFont(services_.localization->CurrentFontName());
  }
}

void FortuneTellerPanel::SetControlledObjectsActive(bool value) {
  if (Engine::Ui::Element* wheel = root_->Find("Wheel")) wheel->SetActive(value);
  if (startButton_ != nullptr) startButton_->Owner().SetActive(value);
}

void FortuneTellerPanel::StartRollRequest() {
  // spun_ stays true until ResetData, so one Setup allows one spin.
  if (!result_ || spin_ || spun_ || finished_) return;
  if (!advert_) return StartRoll();
  auto done = [this](bool success) {
    // A failed advert uses up nothing and leaves the start button as it was, so the player can
    // press it again.
    if (!success) {
      if (services_.bus != nullptr)
        services_.bus->PushEvent(ScenicLogic::Meta::Meta_SystemMessageEvent{std::string(ConnectionKey)});
      return;
    }
    if (services_.fortuneTeller != nullptr) services_.fortuneTeller->ADSpecialRewardUse();
    StartRoll();
  };
  // A missing advert service counts as a failed advert and shows the same message.
  if (services_.ads == nullptr) return done(false);
  services_.ads->TryToShowRewarded(AdvertPlacement, std::move(done),
                                   CoreLogic::Advertisement::AdvertisingPlacementType::Fortune,
                                   CoreLogic::Advertisement::TypeReward::FortuneTeller, 1);
}

void FortuneTellerPanel::OnBackButtonPressed() {
  if (!advert_ || spin_ || finished_) return;
  // The result is ignored, so the panel finishes whether or not an interstitial appears.
  ShowInterstitialRequest();
  Finish();
}

void FortuneTellerPanel::ShowInterstitialRequest() const {
  // Only the advert launcher asks; the free one does nothing.
  if (!advert_ || services_.ads == nullptr || !services_.ads->IsAdditionalAdsEnable()) return;
  (void)services_.ads->TryToShowInterstitial(CoreLogic::Advertisement::AdvertisementManager::Interstitial);
}

void FortuneTellerPanel::StartRoll() {
  // The start button goes while the wheel turns.
  if (startButton_ != nullptr) {
    startButton_->SetInteractable(false);
    startButton_->Owner().SetActive(false);
  }
  // Input stays blocked through the win pause until Finish releases it, while the wheel sound
  // stops at the landing.
  if (hooks_.blockInput) hooks_.blockInput(true);
  // The circle is divided by the number of sectors, not prizes, to match the constructor's layout.
  // The spin starts from the wheel's present angle.
  spin_.emplace(settings_, SectorCount(), result_->WinItemIndex(), Rotation());
  if (hooks_.wheelSound) hooks_.wheelSound(true);
}

void FortuneTellerPanel::Tick(float realSeconds, bool focused) {
  // The pause begins on the tick after the landing. At 0.25 seconds a frame, the 1.0 second pause
  // ends on the fourth such tick.
  if (winPause_) {
    *winPause_ -= realSeconds;
    if (*winPause_ <= 0.0f) Finish();
    return;
  }
  if (!spin_) return;
  spin_->Step(realSeconds, focused);
  // The angle is applied before the landing test, so the wheel shows its final position.
  if (rotationRoot_ != nullptr) rotationRoot_->SetRotation(spin_->Rotation());
  if (spin_->IsDone()) ItemSelected();
}

void FortuneTellerPanel::ItemSelected() {
  spin_.reset();
  spun_ = true;
  // The rules learn of the result at the landing, before the pause and apart from AddEffect.
  if (result_ && services_.battle != nullptr) services_.battle->OnLuckyWheelFinished(*result_);
  if (Engine::Ui::Element* sector = WinView(result_ ? result_->WinItemIndex() : -1)) {
    // The starting wheel only squeezes its sector; the others mark it won.
    if (request_->WheelType != LuckyWheelType::Starting) {
      if (Engine::Ui::Element* ok = sector->Find("Ok")) ok->SetActive(true);
      if (Engine::Ui::Element* icon = sector->Find("Icon")) icon->SetActive(false);
      if (Engine::Ui::Element* text = sector->Find("Text")) text->SetActive(false);
    }
  }
  if (hooks_.wheelSound) hooks_.wheelSound(false);
  winPause_ = WinPause;
}

Engine::Ui::Element* FortuneTellerPanel::WinView(int32_t index) const {
  for (const auto& sector : sectors_) {
    if (sector.index == index && sector.element->ActiveSelf()) return sector.element;
  }
  return nullptr;
}

void FortuneTellerPanel::Finish() {
  if (finished_) return;
  // Set before the hooks run, so a hook that leads back here does nothing.
  finished_ = true;
  winPause_.reset();
  if (hooks_.blockInput) hooks_.blockInput(false);
  SetControlledObjectsActive(false);
  // Called last, with the panel already at rest. The hook gets a reference to request_ itself,
  // which a ResetData inside the hook would empty.
  if (hooks_.finished) hooks_.finished(request_);
}

// Nothing records that the effect has run, so it must be called once per spin or the currency is
// credited again.
void FortuneTellerPanel::AddEffect() {
  if (!spun_ || !result_ || !result_->WinItem) return;
  const auto& prize = *result_->WinItem;
  if (const auto* ability = dynamic_cast<const AbilityRewardItem*>(&prize)) {
    // An ability is only noted for display here; no reward is credited on this path.
    shownAbility_ = ability->GetAbilityId();
    return;
  }
  const auto* currency = dynamic_cast<const CurrencyRewardItem*>(&prize);
  if (currency == nullptr || currency->RewardType() != RewardType::SoftCurrency) return;
  // The bus carries just the animation; without it the currency is still credited below.
  if (services_.bus != nullptr) {
    ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent event;
    services_.bus->PushEvent(event);
  }
  if (services_.battle != nullptr)
    services_.battle->CollectNpcLoot(currency->GetAmount(), currency->GetExperience());
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller
