// The tutorial's run-time owner. So far it keeps the set of characters visited and gates opened in the
// chapter world: the world records a name with VisitNpc and asks IsNpcVisited to decide what is open. A
// visit stays in memory and reaches storage with the next save of all states.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/Tutorial/TutorialState.h"

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager final : public CoreLogic::StateManager<TutorialState> {
 public:
  static constexpr std::string_view kFullTypeName = CoreLogic::TypeNames::TutorialManager;

  TutorialManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                  std::shared_ptr<CoreLogic::ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Adds `name` to the saved set (once; an empty name is a name too).
  void VisitNpc(const std::string& name) { state_->VisitedNpc.insert(name); }
  [[nodiscard]] bool IsNpcVisited(const std::string& name) const { return state_->VisitedNpc.contains(name); }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<TutorialState>(); }
};

}  // namespace TW::RH::ScenicLogic::Tutorial
