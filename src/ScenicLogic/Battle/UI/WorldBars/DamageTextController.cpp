/*
 * Plays battle numbers as short label animations drawn from a pool. SetDamage and SetHeal reduce
 * their input to a string, a scale and a colour, and Set hands these to an idle text or, when none
 * is idle, to the head of lastDamageText_. The pool owns the texts while that queue holds raw
 * pointers in start order, and a text that ends runs a callback that pops the head. A text's
 * element can be freed from outside, so life tokens are tested before elements are used. Services
 * must be injected before Initialize, and until the pool exists Set shows nothing.
 */
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/UiTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

using CoreLogic::BattleLogic::HitType;
using CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
using Engine::Tween::Ease;

namespace {
// The tween targets before scaleFactor is applied. A critical hit at 1.5 grows to 6, settles at
// 4.5 and shrinks to 1.5.
const Vector3 kMinScale{1.0f, 1.0f, 1.0f};
const Vector3 kStandardScale{3.0f, 3.0f, 3.0f};
const Vector3 kMaxScale{4.0f, 4.0f, 4.0f};
}  // namespace

std::string FormatDamageValue(float value) {
  // fmt rounds an exact half to even (12.5 -> "12"); the number format shown rounds it away from zero.
  return fmt::format("{:.0f}", std::round(value));
}

// ---- DamageTextController ----

DamageTextController::DamageTextController(Engine::Ui::Element& element, Engine::Tween::TweenManager& tweens,
                                           const Engine::Time& time, Engine::Random& random)
    : element_(&element),
      text_(element.Get<Engine::Ui::Text>()),
      life_(element.LifeToken()),
      tweens_(tweens),
      time_(time),
      random_(random) {
  if (text_ == nullptr) text_ = &element.Add<Engine::Ui::Text>();
}

// The sequence's completion handler captures this, so it must be killed here. The finish callback
// is dropped without being run, so destroying a text does not pop another one's entry from the
// queue.
DamageTextController::~DamageTextController() {
  sequence_.Kill();
  finishDamageText_ = nullptr;
}

void DamageTextController::SetAlpha(float alpha) {
  if (Exists()) text_->SetAlpha(alpha);
}

// The flag changes even when the element is gone; only the alpha write is skipped then.
void DamageTextController::SetActive(bool value) {
  isActive_ = value;
  SetAlpha(value ? 1.0f : 0.0f);
}

void DamageTextController::FinishDamageText() {
  // Emptying the member before the call makes the callback run once per start, even if this method
  // is entered again.
  if (auto finish = std::exchange(finishDamageText_, nullptr)) finish();
  sequence_.Kill();
  SetActive(false);
}

void DamageTextController::StartDamageText(Engine::Ui::Element& parent, const std::string& text,
                                           TW::RH::Common::Color color, float scaleFactor,
                                           std::function<void()> finish) {
  if (!Exists() || time_.FrameCount() == lastStartDamageFrame_) return;
  lastStartDamageFrame_ = time_.FrameCount();
  if (element_->Parent() != &parent) element_->SetParent(parent);
  finishDamageText_ = std::move(finish);
  SetActive(true);
  // A reused text still has the scale, place and alpha of its last run, so these are reset before
  // the tweens start from them.
  element_->SetLocalScale(kMinScale);
  element_->SetAnchoredPosition({0.0f, 0.0f});
  element_->SetRotation(0.0f);
  element_->SetAsLastSibling();
  text_->SetValue(text);
  text_->SetColor(color);
  const float x = random_.Range(minMaxPositionX.x, minMaxPositionX.y);
  const float y = random_.Range(minMaxPositionY.x, minMaxPositionY.y);

  sequence_.Kill();
  Engine::Ui::Element& e = *element_;
  sequence_ = tweens_.CreateSequence();
  // With the header's timings the text fades in, moves and grows from 0 to 0.15 s, settles by 0.16
  // s, holds until 0.36 s, then fades and shrinks until 0.56 s.
  sequence_.Insert(StartDelay, Engine::Ui::Fade(tweens_, *text_, 1.0f, Duration1))
      .Insert(StartDelay, Engine::Ui::AnchorMove(tweens_, e, {x, y}, Duration1))
      .Insert(StartDelay, Engine::Ui::Scale(tweens_, e, kMaxScale * scaleFactor, Duration1))
      .Insert(StartDelay + Duration1, Engine::Ui::Scale(tweens_, e, kStandardScale * scaleFactor, Duration2))
      .Insert(StartDelay + Duration1 + Duration2 + SecondDelay,
              Engine::Ui::Fade(tweens_, *text_, 0.0f, Duration3))
      .Insert(StartDelay + Duration1 + Duration2 + SecondDelay,
              Engine::Ui::Scale(tweens_, e, kMinScale * scaleFactor, Duration3));
  sequence_.SetEase(Ease::Flash).SetTarget(life_).OnComplete([this] { FinishDamageText(); });
}

// ---- DamageTextMetaController ----

void DamageTextMetaController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
}

std::unique_ptr<Engine::Ui::Element> DamageTextMetaController::MakeText() const {
  // An empty template name goes straight to the plain label. Only UiTemplateError leads there from
  // a failed load; other exceptions reach the caller.
  if (resources_ && !template_.empty()) {
    try {
      return Engine::Ui::LoadWindowTemplate(*resources_, template_, WidgetTypes());
    } catch (const Engine::Ui::UiTemplateError&) {
      // A missing template leaves a plain label, so that hits still show.
    }
  }
  auto element = std::make_unique<Engine::Ui::Element>("DamageText");
  element->SetSizeDelta({120.0f, 30.0f});
  auto& text = element->Add<Engine::Ui::Text>();
  text.SetFontSize(14.0f);
  text.SetAlignment(Engine::Ui::HorizontalAlign::Center, Engine::Ui::VerticalAlign::Middle);
  return element;
}

void DamageTextMetaController::Initialize() {
  // Returning before the flag is set lets a later call succeed once the services are there.
  if (initialized_ || !ui_ || !tweens_) return;
  initialized_ = true;
  finishCallback_ = [this] { FinishDamageText(); };
  Engine::Ui::Element& holder = WorldCanvas(*ui_).AddChild("DamageTexts");
  holder_ = &holder;
  holderLife_ = holder.LifeToken();
  // The template is loaded once and cloned for each text; the prototype itself is never shown and
  // is freed on return. A count of zero or less gives an empty pool.
  const auto prototype = MakeText();
  for (int32_t i = 0; i < count; ++i) {
    Engine::Ui::Element& element = holder.Adopt(prototype->Clone());
    auto text = std::make_unique<DamageTextController>(element, *tweens_, GetWorld().GetTime(),
                                                       GetWorld().GetRandom());
    text->SetActive(false);
    damageText_.push_back(std::move(text));
  }
}

// Direct and passive kinds of an effect share a colour. Kinds not listed, Empty among them, get
// damageColor.
TW::RH::Common::Color DamageTextMetaController::GetColorByActiveEffect(ActiveEffectKind kind) const {
  switch (kind) {
    case ActiveEffectKind::Fire:
    case ActiveEffectKind::PassiveFire:
      return blazeColor;
    case ActiveEffectKind::Bolt:
    case ActiveEffectKind::PassiveBolt:
      return boltColor;
    case ActiveEffectKind::Poison:
    case ActiveEffectKind::PassivePoison:
      return poisonColor;
    case ActiveEffectKind::Ice:
    case ActiveEffectKind::PassiveFreeze:
      return iceColor;
    default:
      return damageColor;
  }
}

// The hit type picks text, size and a first colour, but an active effect other than Empty
// overrides that colour. A Crit of 12.6 with Fire shows "-13!" at scale 1.5 in blazeColor, not
// criticalColor. Headshot and Miss replace the number with a translated word, or with the key
// itself when there is no localization manager.
void DamageTextMetaController::SetDamage(Engine::Ui::Element& parent, float value, HitType type,
                                         const CoreLogic::BattleLogic::HitInfo& hit) {
  const std::string number = FormatDamageValue(value);
  const bool plain = hit.ActiveEffectKind() == ActiveEffectKind::Empty;
  const TW::RH::Common::Color effectColor = GetColorByActiveEffect(hit.ActiveEffectKind());
  const auto translate = [this](std::string_view key) {
    return localizationManager_ ? localizationManager_->GetTranslation(key) : std::string(key);
  };
  std::string text = "-" + number;
  TW::RH::Common::Color color = damageColor;
  float scale = 1.0f;
  switch (type) {
    case HitType::Crit:
      text = "-" + number + "!";
      color = criticalColor;
      scale = 1.5f;
      break;
    case HitType::Headshot:
      text = translate("Window_battle_headshot");
      color = headshotColor;
      break;
    case HitType::Poison:
      color = poisonColor;
      break;
    case HitType::Fire:
      color = blazeColor;
      break;
    case HitType::Bolt:
      color = boltColor;
      break;
    case HitType::Miss:
      text = translate("Window_battle_miss");
      color = missColor;
      break;
    case HitType::Ice:
      color = iceColor;
      break;
    default:
      break;
  }
  Set(parent, text, scale, plain ? color : effectColor);
}

// Unlike damage, a heal is not rounded: 12.5 shows as "+12.5".
void DamageTextMetaController::SetHeal(Engine::Ui::Element& parent, float value) {
  Set(parent, "+" + fmt::format("{}", value), 1.0f, healColor);
}

void DamageTextMetaController::Prune() {
  // The queue must be pruned first: its pointers lead to objects the pool owns, and erasing those
  // first would leave this test reading freed memory. Pruned texts are not replaced, so the pool
  // shrinks.
  std::erase_if(lastDamageText_, [](const DamageTextController* text) { return !text->Exists(); });
  std::erase_if(damageText_, [](const auto& text) { return !text->Exists(); });
}

void DamageTextMetaController::Set(Engine::Ui::Element& parent, const std::string& text, float scaleFactor,
                                   TW::RH::Common::Color color) {
  Prune();
  if (damageText_.empty()) return;
  const auto idle = std::find_if(damageText_.begin(), damageText_.end(),
                                 [](const auto& candidate) { return !candidate->IsActive(); });
  if (idle != damageText_.end()) {
    StartDamageText(**idle, parent, text, scaleFactor, color);
    return;
  }
  DamageTextController* oldest =
      lastDamageText_.empty() ? damageText_.front().get() : lastDamageText_.front();
  // Finishing first pops this text from the queue head, so the start below can append it again as
  // the newest.
  oldest->FinishDamageText();
  StartDamageText(*oldest, parent, text, scaleFactor, color);
}

void DamageTextMetaController::StartDamageText(DamageTextController& text, Engine::Ui::Element& parent,
                                               const std::string& value, float scaleFactor,
                                               TW::RH::Common::Color color) {
  text.StartDamageText(parent, value, color, scaleFactor, finishCallback_);
  lastDamageText_.push_back(&text);
}

// Pops the head without checking which text ended. This relies on texts ending in the order they
// started, so they must all keep the same total duration.
void DamageTextMetaController::FinishDamageText() {
  if (!lastDamageText_.empty()) lastDamageText_.pop_front();
}

// Only the parent changes: a text still playing stays active and keeps its place in the queue.
void DamageTextMetaController::ResetDamageTextParent(const Engine::Ui::Element& parent) {
  if (holderLife_.expired()) return;
  for (const auto& text : damageText_) {
    Engine::Ui::Element* element = text->GetElement();
    if (element != nullptr && element->Parent() == &parent) element->SetParent(*holder_);
  }
}

void DamageTextMetaController::OnDestroy() {
  // Queue, pool, then holder: the pointers go before their owners, and the texts kill their
  // sequences before the holder's elements are destroyed.
  lastDamageText_.clear();
  damageText_.clear();
  if (!holderLife_.expired()) holder_->Destroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
