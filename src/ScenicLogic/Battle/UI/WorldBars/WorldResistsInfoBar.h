// The row of weakness and resistance icons beside an enemy's bar, drawn on the world canvas at its
// anchor's screen point like the health bars; boss enemies use a container of their own. Icons are
// reused across enemies; the scene's `WorldResistsInfoBarFactory` pools the rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class Log;
class Resources;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

// The icons of one resistance key as the rules name it.
struct ResistIconSetting {
  std::string resistName;
  std::string resistSprite;
  std::string weaknessSprite;

  // Keys: ScenicLogic/Battle/UI/WorldBars/WorldBarsFields.cpp
  static const Json::Fields<ResistIconSetting>& JsonFields();
  [[nodiscard]] const std::string& ResistName() const { return resistName; }
  [[nodiscard]] const std::string& ResistSprite() const { return resistSprite; }
  [[nodiscard]] const std::string& WeaknessSprite() const { return weaknessSprite; }
};

class WorldResistsInfoBar final : public Injection::InjectableSceneBehaviour,
                                  public Entities::Enemies::IWorldResistsInfoBar {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.WorldResistsInfoBar";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Builds the row from the window template `templateName` (once), with `settings` for its icons.
  void Build(std::string_view templateName, std::vector<ResistIconSetting> settings);

  void SetResistsContainer(Entities::Enemies::HealthBarType type) override;
  void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character) override;
  void DeInitialize();
  void InitializeResists(const CoreLogic::Characters::IEnemy& enemy) override;
  void ClearIcons();
  void CreateResistIcon(const std::string& key, bool isResist);
  void Toggle(bool value) override;

  [[nodiscard]] bool IsBarActive() const { return isActive_; }
  [[nodiscard]] Engine::Ui::Element* CurrentContainer() const {
    return Alive() ? currentContainer_ : nullptr;
  }
  // The icons made so far, shown or not.
  [[nodiscard]] const std::vector<Engine::Ui::Element*>& Icons() const { return resistIconElements_; }

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] bool Alive() const { return view_.Root() != nullptr; }
  void ShowCurrent(bool value);

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Log> log_;
  std::vector<ResistIconSetting> iconsSettings_;
  WorldCanvasView view_;
  Engine::Ui::Element* defaultResistsContainer_ = nullptr;
  Engine::Ui::Element* bossResistsContainer_ = nullptr;
  Engine::Ui::Element* iconTemplate_ = nullptr;
  Engine::Ui::Element* currentContainer_ = nullptr;
  std::vector<Engine::Ui::Element*> resistIconElements_;
  std::shared_ptr<CoreLogic::Characteristics::BaseHealthCharacteristic> targetCharacter_;
  Connection died_;
  Connection risen_;
  bool isActive_ = false;
};

class WorldResistsInfoBarFactory final : public Injection::InjectableSceneBehaviour,
                                         public Entities::Enemies::IWorldResistsInfoBarFactory {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WorldBars.WorldResistsInfoBarFactory";

  // Keys: ScenicLogic/Battle/UI/WorldBars/WorldBarsFields.cpp
  static const Json::Fields<WorldResistsInfoBarFactory>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider&) override {}
  [[nodiscard]] Entities::Enemies::IWorldResistsInfoBar* CreateResistInfoBar(
      Engine::Transform* parent) override;
  void ReturnToPool(Entities::Enemies::IWorldResistsInfoBar* bar) override;
  [[nodiscard]] size_t PooledCount() const { return pooledItems_.size(); }

 private:
  std::string template_ = "WorldResistsInfoBar";
  std::vector<ResistIconSetting> iconsSettings_;
  std::vector<Engine::Handle<WorldResistsInfoBar>> pooledItems_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
