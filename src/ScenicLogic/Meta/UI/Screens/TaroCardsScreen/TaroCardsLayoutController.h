// Wires the tarot deck into the inventory window: the tarot button opens the deck (closing it clears the
// cards' new marks and refreshes the badge), the deck's legend button opens the legend, enhancement
// requests go to the equipment, and the deck follows equipment changes while it is open: every change of
// a frame makes one rebuild, at the end of that frame. The end of the battle pass releases the cards of
// its places when it was not bought, open or not.
//
// Template: {"type": "TaroCardsLayoutController", "taroCardsButton": "...", "taroCardsView": "...",
//  "legendView": "...", "taroCardInfoWindow": "..."} (paths below its element).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"
#include "ScenicLogic/Meta/UI/WidgetLifetime.h"

namespace TW::RH::CoreLogic::BattlePass::Events {
struct BattlePassFinishedEvent;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::ResistSystem {
struct TaroCardEnhancementRequestedEvent;
}
namespace TW::RH::CoreLogic::TaroCards {
class TaroCardsManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::TaroCards {
class TaroCardInfoWindow;
class TaroCardsDeckView;
}  // namespace TW::RH::ScenicLogic::TaroCards

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

class TaroCardsButton;
class TaroCardsLegendView;

class TaroCardsLayoutController final : public Engine::Ui::WidgetOf<TaroCardsLayoutController>,
                                        public CoreLogic::Events::Receiver,
                                        public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TaroCardsLayoutController";
  TaroCardsLayoutController() = default;
  // A copy keeps the template's paths only.
  TaroCardsLayoutController(const TaroCardsLayoutController&) = default;
  TaroCardsLayoutController& operator=(const TaroCardsLayoutController&) = delete;
  ~TaroCardsLayoutController() override;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<TaroCardsLayoutController>& JsonFields();

  // Takes the managers, hands the templates and the icons to the views and subscribes; once, by the
  // inventory's layouts.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> resources);
  // Every showing of the inventory.
  void SetupTaroCardButton();
  void RefreshCards();
  void RefreshAndShowCards();

  void TaroCardEnhancementRequestedEvent_Handle(
      const CoreLogic::ResistSystem::TaroCardEnhancementRequestedEvent& event);
  void BattlePassFinishedEvent_Handle(const CoreLogic::BattlePass::Events::BattlePassFinishedEvent& event);

  [[nodiscard]] TaroCardsButton* Button() const;
  [[nodiscard]] TaroCards::TaroCardsDeckView* Deck() const;
  [[nodiscard]] TaroCardsLegendView* Legend() const;

 private:
  void OnItemChanged();
  void OnInfoButtonClicked();
  Engine::Tasks::Task<> RefreshAtEndOfFrame();

  std::string taroCardsButton_ = "taroCardsButton";
  std::string taroCardsView_ = "deck";
  std::string legendView_ = "legend";
  std::string taroCardInfoWindow_ = "infoWindowTemplate";

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::TaroCards::TaroCardsManager>> taroCardsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  WidgetLifetime lifetime_;
  Engine::Ui::Fresh<bool> refreshPending_ = false;
  Engine::Ui::Fresh<Connection> itemChanged_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> buttonClicked_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
