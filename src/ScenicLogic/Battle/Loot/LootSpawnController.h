// The battle scene's loot spawner: shows a drop where it fell. Currencies (credited by the rules when the
// drop was rolled) become one or two particle objects per kind; items scatter on a ring and are credited
// when collected. Every object flies to the hero.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Items/LootType.h"
#include "CoreLogic/Loot/Loot.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Loot/InventoryItemsLevelLockSettings.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Loot {
class LootSystem;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::Loot {

class LootSpawnController final : public Injection::SceneSingletone<LootSpawnController>,
                                  public Entities::Enemies::ILootSpawnController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.LootSpawnController";
  static constexpr std::string_view kEquipmentLootId = "equipment_loot";
  static constexpr std::string_view kTaroSprite = "taro_card";

  using ParticleTable = Common::Pooling::IdentifiableSceneBehaviourPoolTable<ParticleLootController>;
  using EquipmentTable = Common::Pooling::IdentifiableSceneBehaviourPoolTable<EquipmentLootController>;
  using ParticleFactory = Common::Pooling::IIdentifiableSpawnFactory<ParticleLootController>;
  using EquipmentFactory = Common::Pooling::IIdentifiableSpawnFactory<EquipmentLootController>;
  // An item drop entry with the definition it was resolved to once.
  using UnlockedLoot =
      std::vector<std::pair<std::shared_ptr<const CoreLogic::Items::IInventoryItemData>, int32_t>>;

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<LootSpawnController>& JsonFields();

  float spawnLootDelay = 0.5f;
  InventoryItemsLevelLockSettings inventoryItemsLevelLockSettings;
  float yPositionOfSpawnedLoot = 0.06f;
  float minRadiusFromCenter = 1.0f;
  float maxRadiusFromCenter = 3.0f;
  float jumpPower = 1.0f;
  int32_t numJumps = 1;
  float duration = 1.0f;
  // A huge amount is shown by at most this many particles per object; what is credited is unchanged.
  int32_t maxParticlesPerObject = 50;

  void Init(Player::PlayerController& hero, std::shared_ptr<ParticleFactory> particleFactory,
            std::shared_ptr<EquipmentFactory> equipmentFactory);

  // Runs on by itself; a failure ends this drop only.
  void SpawnLoot(const CoreLogic::Loot::Loot& loot, const Vector3& position) override;
  Engine::Tasks::Task<void> SpawnLootAsync(CoreLogic::Loot::Loot loot, Vector3 position);
  Engine::Tasks::Task<void> SpawnCrystalLoot(int64_t count, Vector3 position);
  void SpawnCurrencyValueLoot(int32_t count, const Vector3& position, std::string_view normalId,
                              std::string_view bigId);
  void SetupLootItem(std::string id, int32_t count, const Vector3& position);
  void SpawnLootItems(const OrderedMap<std::string, int32_t>& items, const Vector3& position);
  // The entries whose kind the hero's level has unlocked, each resolved to its definition once.
  [[nodiscard]] UnlockedLoot GetUnlockedLoot(const OrderedMap<std::string, int32_t>& items);
  [[nodiscard]] static std::string GetSpriteById(const CoreLogic::Items::IInventoryItemData& data);
  [[nodiscard]] Vector3 GetLootSpawnPositionInCycle(const Vector3& centre, int32_t index, int32_t count);
  void OnSpawnMercenary(const CoreLogic::BattleLogic::Mercenary::Events::MercenaryCollectedEvent& e);

  [[nodiscard]] const std::shared_ptr<ParticleTable>& ParticleLootPoolTable() const {
    return particleLootPoolTable_;
  }
  [[nodiscard]] const std::shared_ptr<EquipmentTable>& EquipmentLootPoolTable() const {
    return equipmentLootPoolTable_;
  }
  void SetRandom(TW::RH::Common::SystemRandom random) { random_ = std::move(random); }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Engine::Tasks::Task<void> SetupLootItemAsync(std::string id, int32_t count, Vector3 position);
  Engine::Tasks::Task<void> SpawnLootItemsAsync(UnlockedLoot items, Vector3 position);
  [[nodiscard]] int32_t ShownCount(int64_t count) const;

  Engine::Handle<Audio::LootAudioController> audioController_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<CoreLogic::Loot::LootSystem> lootSystem_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  Engine::Handle<Engine::GameObject> collectionParent_;
  float currentRandomDegreeOffset_ = 0.0f;
  std::shared_ptr<ParticleTable> particleLootPoolTable_;
  std::shared_ptr<EquipmentTable> equipmentLootPoolTable_;
  // Seeded from the world's generator at Init, so that a seeded run lays loot out alike.
  TW::RH::Common::SystemRandom random_{0};
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Loot
