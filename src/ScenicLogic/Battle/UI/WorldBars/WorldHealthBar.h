// Health bars over battle characters. A bar is a scene component on an object under the character's bar
// anchor; it draws an interface subtree (a window template) on the world canvas at the anchor's screen
// point: a coloured fill, a white fill behind it that catches up 0.5 s after a change at one bar per
// second of game time, and the rect where the character's damage numbers float. The hero's bar adds
// his health as a number; an enemy's bar has three looks (standard, heroic, boss), its loot and a
// nickname. The scene's `WorldHealthBarController` makes them and pools the enemies' ones.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "CoreLogic/Loot/Loot.h"
#include "Engine/Object.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class Resources;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

class WorldHealthBar : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr float DelayWhiteBar = 0.5f;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Builds the bar's interface from the window template `templateName` (once).
  void Build(std::string_view templateName);
  void Initialize(DamageTextMetaController* damageTextMetaController);
  // Follows `character`'s health and shows the bar when `isActiveHpBar`.
  virtual void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character,
                                   bool isActiveHpBar);
  virtual void OnHpChanged();
  void Toggle(bool value);
  void Subscribe();
  void Unsubscribe();

  [[nodiscard]] bool IsBarActive() const { return isActive_; }
  [[nodiscard]] Engine::Ui::Element* Root() const { return view_.Root(); }
  [[nodiscard]] Engine::Ui::Element* DamageCanvas() const { return Alive() ? damageCanvas_ : nullptr; }
  [[nodiscard]] Engine::Ui::Image* HealthBarRenderer() const {
    return Alive() ? healthBarRenderer_ : nullptr;
  }
  [[nodiscard]] Engine::Ui::Image* WhiteHealthBarRenderer() const {
    return Alive() ? whiteHealthBarRenderer_ : nullptr;
  }

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Finds the parts of the built subtree; derived bars add theirs.
  virtual void BindElements(Engine::Ui::Element& root);
  [[nodiscard]] bool Alive() const { return view_.Root() != nullptr; }
  void SetRenderers(Engine::Ui::Image* fill, Engine::Ui::Image* white) {
    healthBarRenderer_ = fill;
    whiteHealthBarRenderer_ = white;
  }
  void ShowContainer(bool value);

  std::shared_ptr<CoreLogic::Characteristics::BaseHealthCharacteristic> targetCharacter_;
  std::shared_ptr<Engine::Resources> resources_;

 private:
  void DamageReceived(float amount, CoreLogic::BattleLogic::HitType type,
                      const CoreLogic::BattleLogic::HitInfo& hit);
  void OnHealed(float amount);
  void OnDied();
  void OnRisen();
  void OnMaxHpDecreased(float value);
  void SmoothMoveWhiteBar(float deltaTime);
  void FollowAnchor();

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  DamageTextMetaController* damageTextMetaController_ = nullptr;
  Engine::Handle<DamageTextMetaController> damageTextLife_;
  WorldCanvasView view_;
  Engine::Ui::Element* healthBarContainer_ = nullptr;
  Engine::Ui::Element* damageCanvas_ = nullptr;
  Engine::Ui::Image* healthBarRenderer_ = nullptr;
  Engine::Ui::Image* whiteHealthBarRenderer_ = nullptr;
  float scaledValue_ = 1.0f;
  float timer_ = 0.0f;
  bool isActive_ = false;
  Engine::Ui::Subscriptions subscriptions_;
};

class PlayerWorldHealthBar final : public WorldHealthBar, public Player::IPlayerWorldHealthBar {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.PlayerWorldHealthBar";

  void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character,
                           bool isActiveHpBar) override;
  void OnHpChanged() override;
  void Unsubscribe() override { WorldHealthBar::Unsubscribe(); }
  void SetActive(bool value) override { GetGameObject().SetActive(value); }

  [[nodiscard]] Engine::Ui::Text* Amount() const { return Alive() ? amount_ : nullptr; }

 protected:
  void BindElements(Engine::Ui::Element& root) override;

 private:
  Engine::Ui::Text* amount_ = nullptr;
};

class EnemyWorldHealthBar final : public WorldHealthBar, public Entities::Enemies::IEnemyWorldHealthBar {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.EnemyWorldHealthBar";

  void Initialize(DamageTextMetaController* damageTextMetaController, const CoreLogic::Loot::Loot& loot,
                  Entities::Enemies::HealthBarType type);
  void SetView(Entities::Enemies::HealthBarType type) override;
  void SetEnemyLoot(const CoreLogic::Loot::Loot& loot);
  void SetNickname(const std::string& nickname) override;
  void SetEnemyId(const std::string& id) override { enemyId_ = id; }
  void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character,
                           bool shown) override {
    WorldHealthBar::InitializeCharacter(character, shown);
  }
  void Toggle(bool value) override { WorldHealthBar::Toggle(value); }

  [[nodiscard]] Entities::Enemies::HealthBarType ViewType() const { return viewType_; }
  [[nodiscard]] const std::string& EnemyId() const { return enemyId_; }

 protected:
  void BindElements(Engine::Ui::Element& root) override;

 private:
  struct LootGroup {
    Engine::Ui::Element* group = nullptr;
    Engine::Ui::Text* text = nullptr;
  };
  // Crystals, gold, souls, amethysts, blood essence.
  std::array<LootGroup, 5> loot_{};
  Engine::Ui::Element* looks_[3] = {nullptr, nullptr, nullptr};
  Engine::Ui::Element* nicknameGroup_ = nullptr;
  Engine::Ui::Text* nickname_ = nullptr;
  Entities::Enemies::HealthBarType viewType_ = Entities::Enemies::HealthBarType::Standard;
  std::string enemyId_;
};

// The scene's maker of world health bars; it starts the scene's damage numbers.
class WorldHealthBarController final : public Injection::InjectableSceneBehaviour,
                                       public Player::IWorldHealthBarController,
                                       public Entities::Enemies::IEnemyHealthBarController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.WorldHealthBarController";

  // Keys: ScenicLogic/Battle/UI/WorldBars/WorldBarsFields.cpp
  static const Json::Fields<WorldHealthBarController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider&) override {}
  void Start() override;

  [[nodiscard]] Player::IPlayerWorldHealthBar* GetPlayerHealthBar(Engine::Transform* parent) override;
  [[nodiscard]] Entities::Enemies::IEnemyWorldHealthBar* GetEnemyHealthBar(
      Engine::Transform* parent, const CoreLogic::Loot::Loot& drop,
      Entities::Enemies::HealthBarType type) override;
  void ReturnToPool(Entities::Enemies::IEnemyWorldHealthBar* bar) override;

  [[nodiscard]] size_t PooledCount() const { return pooledHealthBars_.size(); }
  [[nodiscard]] DamageTextMetaController* DamageTexts() const { return damageTextMetaController_.Get(); }

 private:
  // The set one, else the one on this object; started on first use.
  DamageTextMetaController* StartDamageTexts();

  std::string playerHealthBar_ = "PlayerWorldHealthBar";
  std::string enemyHealthBar_ = "EnemyWorldHealthBar";
  Engine::Handle<DamageTextMetaController> damageTextMetaController_;
  std::vector<Engine::Handle<EnemyWorldHealthBar>> pooledHealthBars_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
