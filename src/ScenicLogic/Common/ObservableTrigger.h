// A trigger volume that others follow: each collider that begins to overlap a trigger collider of its
// object is announced through OnEnter. Leaving is not announced.
#pragma once

#include <string_view>

#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"

namespace TW::RH::ScenicLogic::Common {

class ObservableTrigger final : public Engine::Component, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Common.ObservableTrigger";

  void OnTriggerEnter(Engine::Physics::Collider& other) override { OnEnter.Emit(other); }

  Signal<Engine::Physics::Collider&> OnEnter;
};

}  // namespace TW::RH::ScenicLogic::Common
