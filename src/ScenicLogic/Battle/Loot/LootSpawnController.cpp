/*
 * Turns a loot result into pooled objects on the ground that later go to the hero. Currency
 * amounts are split into big and normal particles, while items are first filtered by the hero's
 * level and then thrown one after another onto a ring. InjectServices has to run before Init,
 * which hands the scheduler to the pools it builds, and Init before a spawn, which shows nothing
 * without its pool. The spawns are coroutines nobody waits for, so they take their arguments by
 * value.
 */
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"

#include <cmath>
#include <numbers>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Battle/WorldEvents.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

using CoreLogic::Equipment::EquipmentType;

void LootSpawnController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  defsManager_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  lootSystem_ = provider.GetService<CoreLogic::Loot::LootSystem>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void LootSpawnController::Subscribe() {
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&LootSpawnController::OnSpawnMercenary>(this);
  subscribed_ = true;
}

void LootSpawnController::Unsubscribe() {
  // The flag makes a repeated call, or one without an earlier Subscribe, do nothing.
  if (!eventManager_ || !subscribed_) return;
  eventManager_->UnSubscribeFrom<&LootSpawnController::OnSpawnMercenary>(this);
  subscribed_ = false;
}

void LootSpawnController::Init(Player::PlayerController& hero,
                               std::shared_ptr<ParticleFactory> particleFactory,
                               std::shared_ptr<EquipmentFactory> equipmentFactory) {
  // The hero is the collector of all loot spawned here; a handle lets a spawn notice that the hero
  // has gone in the meantime.
  collectionParent_ = Engine::Handle<Engine::GameObject>(hero.GetGameObject());
  // The ring placement gets its own generator, seeded by one draw from the world's, so later draws
  // here do not disturb the world's sequence.
  random_ = TW::RH::Common::SystemRandom(static_cast<int32_t>(GetWorld().GetRandom().NextUInt()));
  const Common::Pooling::PoolServices services{
      scheduler_.get(), &GetWorld().GetTime(), GetWorld().GetLog(), {}};
  particleLootPoolTable_ = std::make_shared<ParticleTable>(
      GetWorld(), std::move(particleFactory), std::string("Loot"), services, DestroyCancellationToken());
  equipmentLootPoolTable_ =
      std::make_shared<EquipmentTable>(GetWorld(), std::move(equipmentFactory), std::string("Equipment"),
                                       services, DestroyCancellationToken());
}

void LootSpawnController::SpawnLoot(const CoreLogic::Loot::Loot& loot, const Vector3& position) {
  Engine::Tasks::Forget(SpawnLootAsync(loot, position));
}

Engine::Tasks::Task<void> LootSpawnController::SpawnLootAsync(CoreLogic::Loot::Loot loot, Vector3 position) {
  // The controller may be destroyed during the delay, so the handle has to be checked before any
  // member is touched again.
  const Engine::Handle<LootSpawnController> self(*this);
  if (scheduler_) co_await scheduler_->Delay(spawnLootDelay, Engine::Tasks::TimeKind::Game);
  if (self.Get() == nullptr) co_return;
  // The last two currencies use one id for both sizes: an amount of 23 gives two objects of the
  // same kind, showing 2 and 3 particles.
  const struct {
    int64_t count;
    std::string_view normal;
    std::string_view big;
  } kinds[] = {
      {loot.Gold, "gold", "gold_big"},
      // Whole crystals only, cut toward zero.
      {static_cast<int64_t>(loot.Crystals), "crystal", "big_crystal"},
      {loot.Souls, "soul", "big_soul"},
      {loot.Amethysts, "amethyst", "big_amethyst"},
      {loot.Festival, "Festival_currency", "Festival_currency"},
      {loot.RecurringEvent, "RecurringEvent_currency", "RecurringEvent_currency"},
  };
  // Zero amounts are dropped here because SpawnCurrencyValueLoot plays its sound whatever the
  // count, and an absent currency should stay silent.
  for (const auto& kind : kinds)
    if (kind.count != 0)
      SpawnCurrencyValueLoot(static_cast<int32_t>(kind.count), position, kind.normal, kind.big);
  if (!loot.LootObjects.empty()) SpawnLootItems(loot.LootObjects, position);
}

Engine::Tasks::Task<void> LootSpawnController::SpawnCrystalLoot(int64_t count, Vector3 position) {
  const Engine::Handle<LootSpawnController> self(*this);
  if (scheduler_) co_await scheduler_->Delay(spawnLootDelay, Engine::Tasks::TimeKind::Game);
  if (self.Get() == nullptr) co_return;
  SpawnCurrencyValueLoot(static_cast<int32_t>(count), position, "crystal", "big_crystal");
}

int32_t LootSpawnController::ShownCount(int64_t count) const {
  // A limit of zero or less counts as 1, so a positive count shows at least one particle. The
  // smaller value is picked in 64 bits, before narrowing.
  return static_cast<int32_t>(std::min<int64_t>(count, std::max(maxParticlesPerObject, 1)));
}

void LootSpawnController::SpawnCurrencyValueLoot(int32_t count, const Vector3& position,
                                                 std::string_view normalId, std::string_view bigId) {
  // One big particle stands for ten: 37 gives 3 big and 7 normal ones, 40 gives 4 big and none
  // normal. Only the big count needs the limit, as the remainder is at most 9.
  if (count >= 10) {
    SetupLootItem(std::string(bigId), ShownCount(count / 10), position);
    count %= 10;
  }
  if (count > 0) SetupLootItem(std::string(normalId), count, position);
  if (Audio::LootAudioController* audio = audioController_.Get()) audio->PlaySpawnLoot();
}

void LootSpawnController::SetupLootItem(std::string id, int32_t count, const Vector3& position) {
  Engine::Tasks::Forget(SetupLootItemAsync(std::move(id), count, position));
}

Engine::Tasks::Task<void> LootSpawnController::SetupLootItemAsync(std::string id, int32_t count,
                                                                  Vector3 position) {
  if (!particleLootPoolTable_) co_return;
  const std::shared_ptr<ParticleTable> table = particleLootPoolTable_;
  auto item = co_await table->GetItemAsync(std::move(id), Common::Pooling::SpawnPoint{position, nullptr});
  if (!item) co_return;
  Engine::GameObject* collector = collectionParent_.Get();
  if (collector == nullptr) co_return;
  // No sound is passed, and the controller skips an empty one when the use ends.
  item->SetupData(count, collector->GetTransform(), nullptr);
}

LootSpawnController::UnlockedLoot LootSpawnController::GetUnlockedLoot(
    const OrderedMap<std::string, int32_t>& items) {
  UnlockedLoot unlocked;
  if (!lootSystem_) return unlocked;
  // Without a battle or progression the level is 0, so each lock with an unlock level above 0
  // holds.
  const int32_t level =
      battleManager_ && battleManager_->Progression() != nullptr ? battleManager_->Progression()->Level() : 0;
  EquipmentType kind = EquipmentType::None;
  for (const auto& [id, count] : items) {
    // A random item is drawn here once: what passes the lock is what is shown and credited.
    auto data = lootSystem_->GetLootDataById(id);
    if (!data) continue;
    // A material has no kind of its own and is judged by the equipment it targets, so it stays
    // hidden as long as the lock for that kind and its own loot type holds.
    if (const auto* material = dynamic_cast<const CoreLogic::Items::MaterialData*>(data.get()))
      kind = material->Target;
    else if (const auto* equipment = dynamic_cast<const CoreLogic::Equipment::EquipmentData*>(data.get()))
      kind = equipment->Kind();
    const InventoryItemsLockSettings lock = inventoryItemsLevelLockSettings.GetItem(kind, data->LootKind());
    if (!lock.lockLevelKey.empty()) {
      // The unlock level itself already passes: with a lock at level 5, a hero at 4 loses the drop
      // and a hero at 5 gets it.
      if (level < UI::UnlockLevel(defsManager_.get(), lock.lockLevelKey)) continue;
    }
    unlocked.emplace_back(std::move(data), count);
  }
  return unlocked;
}

Vector3 LootSpawnController::GetLootSpawnPositionInCycle(const Vector3& centre, int32_t index,
                                                         int32_t count) {
  // The offset is drawn for index 0 and kept for the rest, so a batch has to start at 0. With 4
  // items and an offset of 30, they land at 30, 120, 210 and 300 degrees.
  if (index == 0) currentRandomDegreeOffset_ = static_cast<float>(random_.Next(0, 360));
  const float degrees =
      static_cast<float>(index) * 360.0f / static_cast<float>(count) + currentRandomDegreeOffset_;
  const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  // The distance is drawn anew for each item: limits of 1 and 3 with a draw of 0.5 give 2.
  const float radius = minRadiusFromCenter +
                       static_cast<float>(random_.NextDouble()) * (maxRadiusFromCenter - minRadiusFromCenter);
  return {centre.x + std::cos(angle) * radius, centre.y, centre.z + std::sin(angle) * radius};
}

void LootSpawnController::SpawnLootItems(const OrderedMap<std::string, int32_t>& items,
                                         const Vector3& position) {
  Engine::Tasks::Forget(SpawnLootItemsAsync(GetUnlockedLoot(items), position));
}

Engine::Tasks::Task<void> LootSpawnController::SpawnLootItemsAsync(UnlockedLoot items, Vector3 position) {
  const Engine::Handle<LootSpawnController> self(*this);
  // The local pointer keeps the pool table alive across the waits below, even if the controller
  // goes away.
  const std::shared_ptr<EquipmentTable> table = equipmentLootPoolTable_;
  if (!table) co_return;
  // Counted after the level filter, so locked items leave no gaps in the ring.
  const auto count = static_cast<int32_t>(items.size());
  int32_t index = 0;
  for (const auto& [data, amount] : items) {
    if (self.Get() == nullptr) co_return;
    Vector3 target = GetLootSpawnPositionInCycle(position, index, count);
    // The item appears at the loot position and lands at this authored height, whatever the height
    // of the drop.
    target.y = yPositionOfSpawnedLoot;
    auto item = co_await table->GetItemAsync(std::string(kEquipmentLootId),
                                             Common::Pooling::SpawnPoint{position, nullptr});
    // The wait for a pooled object can outlast the controller, so it is checked again before the
    // hero's handle is read.
    if (self.Get() == nullptr) co_return;
    Engine::GameObject* collector = collectionParent_.Get();
    if (!item || collector == nullptr) co_return;
    item->SetupData(data->ID(), data->Name(), amount, GetSpriteById(*data), collector->GetTransform(),
                    nullptr);
    ++index;
    // Has to follow SetupData, which kills any jump still running on the object.
    item->Jump(target, jumpPower, numJumps, duration);
    if (eventManager_) {
      eventManager_->PushEvent(ItemDroppedEvent{data->Name(), amount});
      // These events go out when the item drops; the later pick-up pushes its own
      // LootCollectedEvent.
      if (const auto* equipment = dynamic_cast<const CoreLogic::Equipment::EquipmentData*>(data.get())) {
        const EquipmentType kind = equipment->Kind();
        if (kind == EquipmentType::Taro)
          eventManager_->PushEvent(CoreLogic::ResistSystem::TaroCardCollectedEvent{data->ID()});
        if (kind == EquipmentType::Amulet || kind == EquipmentType::Trophy)
          eventManager_->PushEvent(CoreLogic::AmuletTrophyCollectedEvent(data->ID(), kind));
      }
    }
  }
  // Played once for the whole batch, after the last item is out.
  if (Audio::LootAudioController* audio = audioController_.Get()) audio->PlaySpawnItem();
}

std::string LootSpawnController::GetSpriteById(const CoreLogic::Items::IInventoryItemData& data) {
  const auto* equipment = dynamic_cast<const CoreLogic::Equipment::EquipmentData*>(&data);
  // Taro cards share one sprite instead of showing their own icon.
  if (equipment != nullptr && equipment->Kind() == EquipmentType::Taro) return std::string(kTaroSprite);
  return data.Icon();
}

// The collect sound plays at once, while the crystals follow after the spawn delay. An amount of
// 4294967301, which is 2^32 + 5, drops 5 crystals.
void LootSpawnController::OnSpawnMercenary(
    const CoreLogic::BattleLogic::Mercenary::Events::MercenaryCollectedEvent& e) {
  if (Audio::LootAudioController* audio = audioController_.Get()) audio->PlayCollectLoot();
  // Only the low 32 bits count.
  Engine::Tasks::Forget(SpawnCrystalLoot(static_cast<int32_t>(static_cast<uint32_t>(e.Amount)), e.Position));
}

}  // namespace TW::RH::ScenicLogic::Battle::Loot
