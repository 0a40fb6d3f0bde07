// The one switch of the interface's input from the bus: BlockEventSystemEvent blocks every pointer input
// (buttons, scroll views, the on-screen stick) and UnblockEventSystemEvent lets it through again. It is a
// flag, not a count: two blocks and one unblock leave input enabled. It holds one hold of the input
// lock, so the lock's other holders (windows, wheels) keep input blocked while they need it.
//
// The application core injects it (`Inject`) and calls `Subscribe` once its services are built; before
// that it reacts to nothing.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Holds.h"
#include "Engine/Component.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/UI/InputLock.h"

namespace TW::RH::ScenicLogic::Common::UI {

class EventSystemController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Common.UI.EventSystemController";

  // `eventManager` and `inputLock` may be none (nothing is then followed or blocked).
  void Inject(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
              std::shared_ptr<ScenicLogic::UI::InputLock> inputLock);
  void Subscribe();

  void BlockEventSystem(const BlockEventSystemEvent& event);
  void UnblockEventSystem(const UnblockEventSystemEvent& event);

  // No block is in force.
  [[nodiscard]] bool EnableEventSystem() const { return !blockEventLockFlag_; }

  void OnDestroy() override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<ScenicLogic::UI::InputLock> inputLock_;
  std::optional<TW::RH::Common::Hold> hold_;
  bool blockEventLockFlag_ = false;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Common::UI
