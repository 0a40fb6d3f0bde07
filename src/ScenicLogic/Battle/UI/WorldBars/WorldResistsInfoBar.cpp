/*
 * Shows an enemy's weaknesses and resistances as a row of icons and pools such rows. Build
 * prepares two containers and a hidden icon to clone; SetResistsContainer must then pick a
 * container before InitializeResists fills it, as icons without a current container are dropped.
 * InitializeCharacter ties the row's visibility to death and rising. Icons are switched off rather
 * than freed, both between enemies and while the row waits in the factory's pool.
 */
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Transform.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

using Entities::Enemies::HealthBarType;

void WorldResistsInfoBar::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

void WorldResistsInfoBar::Build(std::string_view templateName, std::vector<ResistIconSetting> settings) {
  // Stored before the early return below, so a repeated call still replaces the settings though
  // the view is built once.
  iconsSettings_ = std::move(settings);
  // A bar made under an inactive anchor is injected only when the anchor shows: take the services now.
  if (!ui_ || !resources_) {
    Injection::ScenicInjector::Inject(*this);
  }
  if (Alive() || !ui_ || !resources_) return;
  view_.Build(*ui_, *resources_, templateName, GetGameObject().ActiveInHierarchy());
  Engine::Ui::Element& root = *view_.Root();
  defaultResistsContainer_ = root.Find("Default");
  bossResistsContainer_ = root.Find("Boss");
  iconTemplate_ = root.Find("Icon");
  // The template itself stays hidden; only its clones are shown, and CreateResistIcon switches
  // each one on.
  if (iconTemplate_ != nullptr) iconTemplate_->SetActive(false);
  // Both containers stay hidden until SetResistsContainer chooses by enemy type.
  if (defaultResistsContainer_ != nullptr) defaultResistsContainer_->SetActive(false);
  if (bossResistsContainer_ != nullptr) bossResistsContainer_->SetActive(false);
}

void WorldResistsInfoBar::SetResistsContainer(HealthBarType type) {
  if (!Alive()) return;
  const bool boss = type == HealthBarType::Boss;
  if (defaultResistsContainer_ != nullptr) defaultResistsContainer_->SetActive(!boss);
  if (bossResistsContainer_ != nullptr) bossResistsContainer_->SetActive(boss);
  // May become null when the template lacks that container; icons and visibility calls are then
  // ignored. This method leaves isActive_ alone: Toggle or the rise handler sets it, and
  // LateUpdate follows the anchor only while it is true.
  currentContainer_ = boss ? bossResistsContainer_ : defaultResistsContainer_;
}

void WorldResistsInfoBar::InitializeCharacter(
    const std::shared_ptr<CoreLogic::Characters::ICharacter>& character) {
  // Drops the connections to the former character first, so its death cannot hide the row of the
  // new one.
  DeInitialize();
  targetCharacter_ = character ? character->BaseHealthCharacteristic() : nullptr;
  if (!targetCharacter_) return;
  died_ = targetCharacter_->Died().Connect(
      [this](CoreLogic::BattleLogic::HitType, const CoreLogic::BattleLogic::HitInfo&) {
        ShowCurrent(false);
      });
  risen_ = targetCharacter_->RiseFinished().Connect([this] { ShowCurrent(true); });
}

void WorldResistsInfoBar::DeInitialize() {
  died_.Disconnect();
  risen_.Disconnect();
  targetCharacter_ = nullptr;
}

void WorldResistsInfoBar::ClearIcons() {
  for (Engine::Ui::Element* icon : resistIconElements_) icon->SetActive(false);
}

// Weakness icons are placed before resistance icons. Only the keys matter here; the amounts are
// not shown.
void WorldResistsInfoBar::InitializeResists(const CoreLogic::Characters::IEnemy& enemy) {
  ClearIcons();
  const auto& params = enemy.ResistsParams();
  for (const auto& [key, amount] : params.Weakness) CreateResistIcon(key, false);
  for (const auto& [key, amount] : params.Resistance) CreateResistIcon(key, true);
}

// Looks up the key's sprites, then takes a free icon or clones a new one. If the last enemy left
// three icons and the next needs four, three are reused and one is cloned. An unknown key is
// logged and skipped, and the rest of the row is still filled.
void WorldResistsInfoBar::CreateResistIcon(const std::string& key, bool isResist) {
  const auto setting = std::find_if(iconsSettings_.begin(), iconsSettings_.end(),
                                    [&key](const ResistIconSetting& s) { return s.ResistName() == key; });
  if (setting == iconsSettings_.end()) {
    if (log_)
      log_->Warning("Failed to find Icon for " + std::string(isResist ? "resist" : "weakness") + ": " + key);
    return;
  }
  if (!Alive() || currentContainer_ == nullptr) return;
  const std::string& sprite = isResist ? setting->ResistSprite() : setting->WeaknessSprite();
  Engine::Ui::Element* icon = nullptr;
  for (Engine::Ui::Element* candidate : resistIconElements_)
    if (!candidate->ActiveSelf()) {
      icon = candidate;
      break;
    }
  if (icon == nullptr) {
    if (iconTemplate_ == nullptr) return;
    icon = &currentContainer_->Adopt(iconTemplate_->Clone());
    // The container owns the clone; this list only remembers it for reuse.
    resistIconElements_.push_back(icon);
  } else if (icon->Parent() != currentContainer_) {
    // A reused icon serves the container shown now, or it would stay hidden in the other one.
    icon->SetParent(*currentContainer_);
  }
  icon->SetActive(true);
  if (auto* image = icon->Get<Engine::Ui::Image>()) image->SetSprite(sprite);
}

void WorldResistsInfoBar::ShowCurrent(bool value) {
  if (!Alive() || currentContainer_ == nullptr) return;
  // Hides the container rather than the root, so the root's own state stays with OnEnable and
  // OnDisable.
  currentContainer_->SetActive(value);
  isActive_ = value;
}

void WorldResistsInfoBar::Toggle(bool value) {
  ShowCurrent(value);
}

void WorldResistsInfoBar::LateUpdate() {
  // Unlike the health bars, a hidden row is not moved; it catches up at the first LateUpdate after
  // it is shown.
  if (ui_ && isActive_) view_.Follow(GetWorld(), *ui_, GetTransform().Position());
}

void WorldResistsInfoBar::OnEnable() {
  view_.SetActive(true);
}

void WorldResistsInfoBar::OnDisable() {
  view_.SetActive(false);
}

void WorldResistsInfoBar::OnDestroy() {
  // The death and rise handlers capture this, so they are disconnected before the row goes away.
  DeInitialize();
  view_.Destroy();
}

Entities::Enemies::IWorldResistsInfoBar* WorldResistsInfoBarFactory::CreateResistInfoBar(
    Engine::Transform* parent) {
  WorldResistsInfoBar* bar = nullptr;
  // Skips handles whose row has been destroyed while pooled.
  while (bar == nullptr && !pooledItems_.empty()) {
    bar = pooledItems_.front().Get();
    pooledItems_.erase(pooledItems_.begin());
  }
  if (bar != nullptr) {
    bar->GetTransform().SetParent(parent, false);
    bar->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    bar->GetGameObject().SetActive(true);
    // A pooled row skips Build and still has its former container and icons, so the caller must
    // call SetResistsContainer and InitializeResists again.
    return bar;
  }
  Engine::GameObject& object = GetWorld().CreateGameObject("WorldResistsInfoBar", parent);
  bar = &object.AddComponent<WorldResistsInfoBar>();
  bar->Build(template_, iconsSettings_);
  return bar;
}

void WorldResistsInfoBarFactory::ReturnToPool(Entities::Enemies::IWorldResistsInfoBar* bar) {
  auto* row = dynamic_cast<WorldResistsInfoBar*>(bar);
  if (row == nullptr || row->IsDestroyed()) return;
  // Disconnects the former enemy and releases its health characteristic, so a waiting row neither
  // reacts to it nor keeps it alive.
  row->DeInitialize();
  // The row waits under the factory's own object instead of the enemy's anchor.
  row->GetTransform().SetParent(&GetTransform(), false);
  row->GetGameObject().SetActive(false);
  pooledItems_.emplace_back(*row);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
