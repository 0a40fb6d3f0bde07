/*
 * Plays the entrances and exits of the angel, fortune teller and engineer around the base show and
 * hide. Each Show and Hide first calls NewAppearance, which ends the previous one's steps, then
 * starts effects and queues switches through Delay. They build on BaseShow and BaseHide, because
 * the base Show and Hide would begin another appearance and drop steps queued just before.
 */
#include "ScenicLogic/Battle/Entities/Npcs/NpcCharacters.h"

#include "Engine/Tween/Tween.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

using CoreLogic::BattleLogic::LuckyWheel::LuckyWheelType;
using TW::RH::Common::Vector2Int;

namespace {
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}
}  // namespace

// ---- Angel ----

void AngelController::SetActiveEffects(bool on) {
  if (on) {
    SetActive(fx_angel_start_, true);
    SetActive(fx_angel_end_, false);
    // A hide within this second cancels the switch, so the steady glow cannot light up after the
    // end effect has begun.
    Delay(EffectSwitchSeconds, [this] {
      SetActive(fx_angel_start_, false);
      SetActive(fx_angel_, true);
    });
    return;
  }
  SetActive(fx_angel_, false);
  SetActive(fx_angel_start_, false);
  SetActive(fx_angel_end_, true);
}

float AngelController::Transparency() const {
  for (const auto* renderer : {body_.Get(), skirt_.Get()})
    if (renderer != nullptr) return renderer->material.GetFloat(ParamName);
  return end_value_;
}

void AngelController::SetTransparency(float value) {
  for (auto* renderer : {body_.Get(), skirt_.Get()})
    if (renderer != nullptr) renderer->material.SetFloat(ParamName, value);
}

void AngelController::FadeTo(float value, float seconds) {
  fade_.Kill();
  if (!tweens_) {
    SetTransparency(value);
    return;
  }
  fade_ = tweens_->To<float>([this] { return Transparency(); },
                             [this](const float& v) { SetTransparency(v); }, value, seconds);
}

void AngelController::Show(const Request& request) {
  NewAppearance();
  SetActiveEffects(true);
  // Starting from end_value_ gives the fade its full range, by default 0 to 1 in 0.5 s, even when
  // a hide was cut short.
  SetTransparency(end_value_);
  FadeTo(start_value_, start_duration_);
  BaseShow(request);
}

void AngelController::SHOW() {
  NewAppearance();
  SetActiveEffects(true);
  SetTransparency(end_value_);
  FadeTo(start_value_, start_duration_);
  GetGameObject().SetActive(true);
}

void AngelController::Hide() {
  NewAppearance();
  SetInteractable(false);
  SetActiveEffects(false);
  FadeTo(end_value_, end_duration_);
  // The wait leaves time for the fade (0.5 s by default) and the end effect before the object can
  // go inactive.
  Delay(HideDelaySeconds, [this] { BaseHide(); });
}

void AngelController::OnDestroy() {
  fade_.Kill();
  NpcControllerOf::OnDestroy();
}

// ---- Fortune teller ----

Vector2Int FortuneTellerController::GetSpawnPosition() const {
  // Before the first show there is no data, the cast gives null and the default offset applies. On
  // a 10-row grid the default (6, 5) becomes cell (5, 5) and the special wheel's (6, 3) becomes
  // cell (5, 7).
  const auto* request = dynamic_cast<const FortuneTellerAppearData*>(Data().get());
  return request != nullptr && request->WheelType == LuckyWheelType::Special ? specialOffset_
                                                                             : defaultOffset_;
}

void FortuneTellerController::Show(const Request& request) {
  NewAppearance();
  BaseShow(request);
  const auto* teller = dynamic_cast<const FortuneTellerAppearData*>(request.get());
  if (teller != nullptr && teller->WheelType == LuckyWheelType::Starting) {
    SetActive(fortuneTeller_, true);
    return;
  }
  // Hidden until the portal has opened, whatever the last visit left.
  SetActive(fortuneTeller_, false);
  if (auto* dust = portalDust_.Get()) dust->Init(nullptr);
  if (auto* portal = portal_.Get()) portal->Play();
  Delay(fortuneTellerDelay_, [this] { SetActive(fortuneTeller_, true); });
}

void FortuneTellerController::Hide() {
  NewAppearance();
  auto* dust = portalDust_.Get();
  // The callback is bound to this appearance, so dust that settles after a new Show no longer
  // hides the teller.
  if (dust != nullptr) dust->Init(ForThisAppearance([this] { FinishHide(); }));
  if (auto* portal = portal_.Get()) portal->Play();
  SetInteractable(false);
  Delay(fortuneTellerDelay_, [this] { SetActive(fortuneTeller_, false); });
  // Dust that does not play would never report its end.
  if (dust == nullptr || !dust->IsPlaying()) FinishHide();
}

// ---- Engineer ----

void EngineerController::Show(const Request& request) {
  NewAppearance();
  // The first activation, inside BaseShow, brings the timer service; a Delay called before it
  // would run its step at once and not wait for the portal.
  BaseShow(request);
  SetActive(npc_, false);
  if (auto* portal = portal_.Get()) portal->Play();
  Delay(portalDelay_, [this] { SetActive(npc_, true); });
}

void EngineerController::Hide() {
  NewAppearance();
  BaseHide();
  if (auto* portal = portal_.Get()) portal->Play();
  SetInteractable(false);
  Delay(portalDelay_, [this] { SetActive(npc_, false); });
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
