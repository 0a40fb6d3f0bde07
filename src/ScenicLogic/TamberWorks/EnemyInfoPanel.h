// An enemy's world-space health bar and resist bar. The panel takes both from the scene's bar makers the
// first time its view is bound and keeps them for every later life of the view, re-binding them to each
// new model; it gives them back when it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Characters/Enemy.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemySettings.h"
#include "ScenicLogic/Common/InterfaceHandle.h"

namespace TamberWorks {

class EnemyInfoPanel final : public TW::RH::Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TamberWorks.EnemyInfoPanel";

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<EnemyInfoPanel>& JsonFields();

  // Keeps the enemy's id, numbers and settings (which must outlive this life), then binds both bars to
  // `model`.
  void Init(const std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy>& model, std::string assetId,
            const TW::RH::CoreLogic::Characters::EnemyData& enemyData,
            const TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemySettings& enemySettings);
  // The boss's health shows on the battle HUD: the health bar's container is hidden for good.
  void SetBossHpBar();
  void SetNickName(const std::string& nickname);
  // Shows or hides the resist bar.
  void Toggle(bool value) { ToggleResistsInfo(value); }
  void ToggleResistsInfo(bool value);
  void ToggleHealthInfo(bool value);
  void SetBarViewType(TW::RH::ScenicLogic::Battle::Entities::Enemies::HealthBarType type);

  void OnDestroy() override;

  [[nodiscard]] TW::RH::ScenicLogic::Battle::Entities::Enemies::IEnemyWorldHealthBar* HealthBar() const {
    return enemyWorldHealthBar_.Get();
  }
  [[nodiscard]] TW::RH::ScenicLogic::Battle::Entities::Enemies::IWorldResistsInfoBar* ResistsBar() const {
    return resistsInfoBar_.Get();
  }

 private:
  void InitHealthBar(const std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy>& model);
  void InitResistsInfoBar(const std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy>& model);
  [[nodiscard]] static TW::RH::Engine::Transform* TransformOf(
      const TW::RH::Engine::Handle<TW::RH::Engine::GameObject>& object);

  TW::RH::Engine::Handle<TW::RH::Engine::GameObject> hpBarContainer_;
  TW::RH::Engine::Handle<TW::RH::Engine::GameObject> resistInfoContainer_;
  TW::RH::ScenicLogic::Common::InterfaceHandle<
      TW::RH::ScenicLogic::Battle::Entities::Enemies::IEnemyWorldHealthBar>
      enemyWorldHealthBar_;
  TW::RH::ScenicLogic::Common::InterfaceHandle<
      TW::RH::ScenicLogic::Battle::Entities::Enemies::IWorldResistsInfoBar>
      resistsInfoBar_;
  const TW::RH::CoreLogic::Characters::EnemyData* enemyData_ = nullptr;
  std::string assetId_;
  const TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemySettings* enemySettings_ = nullptr;
};

}  // namespace TamberWorks
