// The pooled loot objects the loot spawner puts on the ground: particles standing for a currency amount
// (display only) and dropped items, which credit the inventory when collected. Both fly to the hero.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "Engine/Object.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Loot {

// Shows the glow object of one rarity at a time.
class ParticleColorByRarity final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.ParticleColorByRarity";

  struct Glow {
    CoreLogic::Equipment::Rarity rarity = CoreLogic::Equipment::Rarity::Common;
    Engine::Handle<Engine::GameObject> glow;

    // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
    static const Json::Fields<Glow>& JsonFields();
  };

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<ParticleColorByRarity>& JsonFields();

  std::vector<Glow> glows;

  // Activates the first glow of `rarity` (none when no glow has it) and hides the one shown before.
  void SetColorByRarity(CoreLogic::Equipment::Rarity rarity);
  void Disable();

 private:
  Engine::Handle<Engine::GameObject> active_;
};

// What both kinds of loot share: the collector, the automatic collection once settled, the collection end.
class BaseLootController : public LevelBuilder::BattleAssetItem, public Injection::IInjectableComponent {
 public:
  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<BaseLootController>& JsonFields();

  bool autoCollectingAfterSpawn = true;
  int32_t delayBeforeAutoCollect = 1;
  bool CollectWithoutDelay = false;
  // Called once at collection, then dropped.
  std::vector<std::function<void()>> Collected;

  // A controller that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] bool IsCollected() const { return isCollected_; }
  // None once the collector is gone.
  [[nodiscard]] Engine::Transform* Collector() const;
  void Setup(Engine::Transform& collector, std::function<void()> sound);
  void TryToCollect() {
    if (!isCollected_) Collect();
  }

  virtual void Collect() = 0;
  virtual void CollectInstantly() = 0;
  // Ends the use: sound, `Collected`, back to the pool.
  virtual void OnCollected();
  // The object has settled: starts the automatic collection.
  virtual void OnSpawned();

 protected:
  void SetCollected(bool value) { isCollected_ = value; }
  // True from Setup until the use has ended.
  [[nodiscard]] bool InUse() const { return inUse_; }
  // Ends what the current use left waiting.
  void EndUse();

  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;

 private:
  Engine::Handle<Engine::GameObject> collector_;
  std::function<void()> playSound_;
  bool isCollected_ = false;
  bool inUse_ = false;
  // Per use: a timer of the last use never collects the object's next use.
  TW::RH::Common::Reactive::Disposable autoCollect_;
};

// Currency particles: flown out, paused on the ground, then drawn to the collector and gone.
class LootView final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.LootView";
  // Seconds the particles keep flying once drawn to the collector.
  static constexpr double kCollectTime = 1.0;

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<LootView>& JsonFields();

  Signal<> OnSpawned;
  Signal<> OnCollected;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;
  void OnDestroy() override;

  // One emission of `count` particles; settles after the share of their lifetime.
  void Show(int32_t count);
  // Once settled: moves to the target, lets the particles fly on, then ends.
  void TryToCollect(Engine::Transform& target);
  void Collect(Engine::Transform& target) {
    if (!isCollected_) TryToCollect(target);
  }
  void SetCollected();

  [[nodiscard]] bool IsDropped() const { return isDropped_; }
  [[nodiscard]] bool IsCollectedView() const { return isCollected_; }
  [[nodiscard]] float ShowTime() const { return showTime_; }
  [[nodiscard]] Engine::Particles::ParticleSystem* Particles() const { return ps_.Get(); }

 private:
  void MoveAndFinish();

  Engine::Handle<Engine::Particles::ParticleSystem> ps_;
  float pauseTimeMultiplier_ = 0.7f;
  bool isDropped_ = false;
  bool isCollected_ = false;
  float showTime_ = 0.0f;
  Engine::Handle<Engine::GameObject> target_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable wait_;
};

class ParticleLootController final : public BaseLootController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.ParticleLootController";
  static constexpr std::string_view kTypeName = "ParticleLootController";

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<ParticleLootController>& JsonFields();

  void Awake() override;

  // Shows `count` particles that go to `collector` once collected.
  void SetupData(int32_t count, Engine::Transform& collector, std::function<void()> sound);
  void Collect() override;
  void CollectInstantly() override;
  void OnCollected() override;

  [[nodiscard]] LootView* View() const { return lootView_.Get(); }

 private:
  Engine::Handle<LootView> lootView_;
  TW::RH::Common::Quaternion defaultRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 defaultScale_{1.0f};
  Vector3 defaultPosition_{0.0f};
  Connection spawned_;
  Connection collected_;
};

// A dropped item with icon, label and rarity glow; collecting it credits the inventory.
class EquipmentLootController final : public BaseLootController, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.EquipmentLootController";
  static constexpr std::string_view kTypeName = "EquipmentLootController";
  static constexpr std::string_view CountFormat = "{0} X{1}";
  static constexpr double kSettleTime = 0.5;

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<EquipmentLootController>& JsonFields();

  float moveSpeed = 15.0f;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;
  void OnDestroy() override;

  void SetupData(const std::string& itemId, const std::string& nameKey, int32_t count,
                 const std::string& icon, Engine::Transform& collector, std::function<void()> sound);
  // The landing jump the spawner starts; kept so that it can be stopped.
  void Jump(const Vector3& target, float power, int32_t jumps, float seconds);
  // Credits the item and flies to the collector.
  void Collect() override;
  // Ends the use without crediting.
  void CollectInstantly() override { OnCollected(); }
  void OnCollected() override;
  void OnSpawned() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;

  [[nodiscard]] static std::string GetLabelText(const std::string& name, int32_t count);
  [[nodiscard]] float GetMoveDuration() const;
  [[nodiscard]] const CoreLogic::Inventory::InventoryItem& Item() const { return inventoryItem_; }
  [[nodiscard]] Engine::Rendering::WorldLabel* Label() const { return label_.Get(); }
  // The interface sprite id of the item, for the collected-item views.
  [[nodiscard]] const std::string& Icon() const { return icon_; }

 private:
  void StopMove();
  void Fly();

  Engine::Handle<Engine::Rendering::WorldLabel> label_;
  Engine::Handle<ParticleColorByRarity> particleColorByRarity_;
  CoreLogic::Inventory::InventoryItem inventoryItem_{"", 0};
  std::string icon_;
  bool isTaro_ = false;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Items::ItemsManager> itemsManager_;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventoryManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Tween::Tween tween_;
  Engine::Tween::Tween tweenJump_;
  TW::RH::Common::Reactive::Disposable flight_;
  // Seeded from the world's generator when the object wakes, so that a seeded run lays loot out alike.
  TW::RH::Common::SystemRandom random_{0};
};

}  // namespace TW::RH::ScenicLogic::Battle::Loot
