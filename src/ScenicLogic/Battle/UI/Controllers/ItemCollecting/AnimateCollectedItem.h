// Shows a card for each piece of equipment the hero picks up and flies it into a menu button (about
// 1.17 s, game time); materials show nothing. Items picked up during a flight wait their turn.
//   {"type": "AnimateCollectedItem", "collectedItemView": "CollectedCard", "moveTo": "Menu/inventoryButton",
//    "cardIcon": "icon", "cardName": "name"}
// The item's look comes from an IItemsLookup service (the items rules answer it).
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting {

// What the card needs of an inventory item.
struct CollectedItemData {
  bool IsEquipment = false;
  std::string Icon;  // sprite id
  std::string Name;  // localisation key
};

class IItemsLookup {
 public:
  virtual ~IItemsLookup() = default;
  // None for an unknown id.
  [[nodiscard]] virtual std::optional<CollectedItemData> GetItemDataById(const std::string& id) const = 0;
};

class AnimateCollectedItem final : public Engine::Ui::Widget,
                                   public CoreLogic::Events::Receiver,
                                   public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AnimateCollectedItem";
  AnimateCollectedItem() = default;
  // A copy starts, and listens, on its own.
  AnimateCollectedItem(const AnimateCollectedItem&) = default;
  ~AnimateCollectedItem() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<AnimateCollectedItem>(*this);
  }

  // Takes the bus, the localisation and the item lookup from the global provider.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnLootCollectedEvent(const CoreLogic::LootCollectedEvent& e);
  // Starts the card of the next waiting equipment, unless a flight is running.
  void ShowCollectedAnimation();
  // The card's flight for the item it shows.
  void Animation();

  [[nodiscard]] Engine::Ui::Element* IconTransform() const;
  [[nodiscard]] size_t Waiting() const { return collectedItems_.size(); }

  // The start step, the first time the element is ticked.
  void Tick(float seconds) override;
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<AnimateCollectedItem>& JsonFields();

 private:
  void OnCompleteButtonAnimation();
  [[nodiscard]] Engine::Ui::Element* MoveTo() const;
  // The anchored position that puts the card's pivot on `world` (root space).
  [[nodiscard]] TW::RH::Common::Vector2 CardPositionFor(TW::RH::Common::Vector2 world) const;

  std::string collectedItemView_;
  std::string moveTo_;
  std::string cardIcon_ = "icon";
  std::string cardName_ = "name";

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<const IItemsLookup>> itemsManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> iconTransformStartPosition_{};
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<std::deque<std::string>> collectedItems_;
  Engine::Ui::Fresh<bool> started_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting
