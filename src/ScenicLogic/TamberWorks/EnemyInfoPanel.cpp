/*
 * Borrows a health bar and a resist bar from makers found in the scene and binds them to an
 * enemy's model. Init stores the id and settings first because both bar setups read them, and may
 * run again for a new model, reusing the bars already held. The setters pass their value to
 * whichever bar is held and do nothing without one. OnDestroy hands the bars back to their makers'
 * pools.
 */
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"

#include "Engine/World.h"

namespace TamberWorks {

namespace Enemies = TW::RH::ScenicLogic::Battle::Entities::Enemies;
using TW::RH::CoreLogic::Characters::IEnemy;

// A missing container gives a null parent, which is passed on to the bar maker as it is.
TW::RH::Engine::Transform* EnemyInfoPanel::TransformOf(
    const TW::RH::Engine::Handle<TW::RH::Engine::GameObject>& object) {
  TW::RH::Engine::GameObject* found = object.Get();
  return found != nullptr ? &found->GetTransform() : nullptr;
}

void EnemyInfoPanel::Init(const std::shared_ptr<IEnemy>& model, std::string assetId,
                          const TW::RH::CoreLogic::Characters::EnemyData& enemyData,
                          const Enemies::EnemySettings& enemySettings) {
  assetId_ = std::move(assetId);
  // Only the addresses are kept, so a temporary passed here would leave the panel with dangling
  // pointers.
  enemyData_ = &enemyData;
  enemySettings_ = &enemySettings;
  InitHealthBar(model);
  InitResistsInfoBar(model);
}

void EnemyInfoPanel::InitHealthBar(const std::shared_ptr<IEnemy>& model) {
  // Asks for a bar only while none is held. If no maker is in the scene the handle stays empty,
  // and the next Init tries again.
  if (!enemyWorldHealthBar_) {
    auto* maker = GetWorld().FindObjectOfType<Enemies::IEnemyHealthBarController>(true);
    if (maker == nullptr) return;
    // The drop shown is the first life's: a bar is taken once per view.
    enemyWorldHealthBar_ = maker->GetEnemyHealthBar(
        TransformOf(hpBarContainer_), TW::RH::CoreLogic::Loot::Loot{}, Enemies::HealthBarType::Standard);
  }
  Enemies::IEnemyWorldHealthBar* bar = enemyWorldHealthBar_.Get();
  if (bar == nullptr) return;
  bar->SetEnemyId(assetId_);
  // The setting says whether to hide the bar while the call takes whether to show it, hence the
  // negation.
  bar->InitializeCharacter(model, !enemySettings_->IsHideHpBar());
  bar->SetView(enemySettings_->GetHealthBarType());
}

void EnemyInfoPanel::InitResistsInfoBar(const std::shared_ptr<IEnemy>& model) {
  if (!resistsInfoBar_) {
    auto* factory = GetWorld().FindObjectOfType<Enemies::IWorldResistsInfoBarFactory>(true);
    if (factory == nullptr) return;
    resistsInfoBar_ = factory->CreateResistInfoBar(TransformOf(resistInfoContainer_));
  }
  Enemies::IWorldResistsInfoBar* bar = resistsInfoBar_.Get();
  if (bar == nullptr) return;
  bar->SetResistsContainer(enemySettings_->GetHealthBarType());
  bar->InitializeCharacter(model);
  // Dereferences the model, so Init needs a non-null one whenever a resist bar is held.
  bar->InitializeResists(*model);
}

// Switches off the container object rather than the bar, so it works even when no bar was
// obtained.
void EnemyInfoPanel::SetBossHpBar() {
  if (TW::RH::Engine::GameObject* container = hpBarContainer_.Get()) container->SetActive(false);
}

void EnemyInfoPanel::SetNickName(const std::string& nickname) {
  if (Enemies::IEnemyWorldHealthBar* bar = enemyWorldHealthBar_.Get()) bar->SetNickname(nickname);
}

void EnemyInfoPanel::ToggleResistsInfo(bool value) {
  if (Enemies::IWorldResistsInfoBar* bar = resistsInfoBar_.Get()) bar->Toggle(value);
}

void EnemyInfoPanel::ToggleHealthInfo(bool value) {
  if (Enemies::IEnemyWorldHealthBar* bar = enemyWorldHealthBar_.Get()) bar->Toggle(value);
}

// Lasts until the next Init, which sets the view from the enemy's settings again.
void EnemyInfoPanel::SetBarViewType(Enemies::HealthBarType type) {
  if (Enemies::IEnemyWorldHealthBar* bar = enemyWorldHealthBar_.Get()) bar->SetView(type);
}

// Looks each maker up anew instead of keeping a pointer to it, as it may have left the scene
// before the panel. In that case the bar is not returned, but its handle is still cleared.
void EnemyInfoPanel::OnDestroy() {
  if (Enemies::IEnemyWorldHealthBar* bar = enemyWorldHealthBar_.Get()) {
    if (auto* maker = GetWorld().FindObjectOfType<Enemies::IEnemyHealthBarController>(true))
      maker->ReturnToPool(bar);
  }
  if (Enemies::IWorldResistsInfoBar* bar = resistsInfoBar_.Get()) {
    if (auto* factory = GetWorld().FindObjectOfType<Enemies::IWorldResistsInfoBarFactory>(true))
      factory->ReturnToPool(bar);
  }
  enemyWorldHealthBar_ = nullptr;
  resistsInfoBar_ = nullptr;
}

}  // namespace TamberWorks
