// Floating battle numbers: one pooled text lent to a character's bar, animated for 0.56 s of game time
// (grow, settle, fade) at a random offset, then handed back; and the scene's pool of them, which turns a
// hit, a heal or a miss into its text, colour and size. When every text is busy the oldest is cut short.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class Resources;
class Time;
class Random;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

class DamageTextController {
 public:
  static constexpr float StartDelay = 0.0f;
  static constexpr float SecondDelay = 0.2f;
  static constexpr float Duration1 = 0.15f;
  static constexpr float Duration2 = 0.01f;
  static constexpr float Duration3 = 0.2f;

  // `element` carries the Text widget; the clock and the random source must outlive the text.
  DamageTextController(Engine::Ui::Element& element, Engine::Tween::TweenManager& tweens,
                       const Engine::Time& time, Engine::Random& random);
  ~DamageTextController();
  DamageTextController(const DamageTextController&) = delete;
  DamageTextController& operator=(const DamageTextController&) = delete;

  // Moves the text under `parent` and plays it; `finish` runs when it ends or is cut short. A second
  // start in the same frame is ignored.
  void StartDamageText(Engine::Ui::Element& parent, const std::string& text, TW::RH::Common::Color color,
                       float scaleFactor, std::function<void()> finish);
  // Runs the finish callback, stops the animation and goes idle (alpha 0) where it is.
  void FinishDamageText();
  void SetActive(bool value);
  [[nodiscard]] bool IsActive() const { return isActive_; }
  // False once the text's element was freed (destroyed with a bar that did not hand it back).
  [[nodiscard]] bool Exists() const { return !life_.expired(); }
  // None once freed.
  [[nodiscard]] Engine::Ui::Element* GetElement() const { return Exists() ? element_ : nullptr; }

  // The random end offset, in the parent rect's units.
  TW::RH::Common::Vector2 minMaxPositionY{20.0f, 140.0f};
  TW::RH::Common::Vector2 minMaxPositionX{-100.0f, 100.0f};

 private:
  void SetAlpha(float alpha);

  Engine::Ui::Element* element_;
  Engine::Ui::Text* text_;
  std::weak_ptr<const void> life_;
  Engine::Tween::TweenManager& tweens_;
  const Engine::Time& time_;
  Engine::Random& random_;
  Engine::Tween::Sequence sequence_;
  std::function<void()> finishDamageText_;
  int64_t lastStartDamageFrame_ = -1;
  bool isActive_ = false;
};

class DamageTextMetaController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.DamageTextMetaController";

  // Keys: ScenicLogic/Battle/UI/WorldBars/WorldBarsFields.cpp
  static const Json::Fields<DamageTextMetaController>& JsonFields();

  TW::RH::Common::Color healColor{0.0f, 1.0f, 0.0f, 1.0f};
  TW::RH::Common::Color damageColor{1.0f, 1.0f, 1.0f, 1.0f};
  TW::RH::Common::Color criticalColor{1.0f, 0.0f, 0.0f, 1.0f};
  TW::RH::Common::Color missColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  TW::RH::Common::Color headshotColor{1.0f, 0.0f, 0.0f, 1.0f};
  TW::RH::Common::Color blazeColor{0.96f, 0.58f, 0.0f, 1.0f};
  TW::RH::Common::Color poisonColor{1.0f, 0.0f, 1.0f, 1.0f};
  TW::RH::Common::Color boltColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  TW::RH::Common::Color iceColor{0.0f, 1.0f, 1.0f, 1.0f};
  int32_t count = 10;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Makes the pool (once; later calls do nothing). The world bar controller calls it at scene start.
  void Initialize();
  void SetDamage(Engine::Ui::Element& parent, float value, CoreLogic::BattleLogic::HitType type,
                 const CoreLogic::BattleLogic::HitInfo& hit);
  void SetHeal(Engine::Ui::Element& parent, float value);
  void Set(Engine::Ui::Element& parent, const std::string& text, float scaleFactor,
           TW::RH::Common::Color color);
  [[nodiscard]] TW::RH::Common::Color GetColorByActiveEffect(
      CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind kind) const;
  // Takes back every text parked under `parent`, which is about to be freed.
  void ResetDamageTextParent(const Engine::Ui::Element& parent);

  [[nodiscard]] const std::vector<std::unique_ptr<DamageTextController>>& Texts() const {
    return damageText_;
  }

  void OnDestroy() override;

 private:
  void StartDamageText(DamageTextController& text, Engine::Ui::Element& parent, const std::string& value,
                       float scaleFactor, TW::RH::Common::Color color);
  void FinishDamageText();
  // Drops texts whose elements were freed from the pool and the queue.
  void Prune();
  [[nodiscard]] std::unique_ptr<Engine::Ui::Element> MakeText() const;

  std::string template_ = "DamageText";
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  Engine::Ui::Element* holder_ = nullptr;
  std::weak_ptr<const void> holderLife_;
  std::vector<std::unique_ptr<DamageTextController>> damageText_;
  std::deque<DamageTextController*> lastDamageText_;
  std::function<void()> finishCallback_;
  bool initialized_ = false;
};

// Damage values show whole, '.'-free and without grouping, halves away from zero: 12.6 and 12.5 read "13".
[[nodiscard]] std::string FormatDamageValue(float value);

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
