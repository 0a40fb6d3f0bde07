// Components the content fixtures name: fields of each kind, references, and an early execution order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/ObjectReference.h"

namespace TW::RH::Engine::Tests {

// Awake saves the label and the resolved target as they stand at that moment, so a test can tell
// whether fields and references were filled in before Awake ran or only afterwards.
class Spinner : public Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Tests.Spinner";
  static const auto& JsonFields() {
    using namespace Common::Json;
    // The two AtAwake members stay out of this list: they are results of a run, not content.
    static const auto fields = MakeFields<Spinner>(
        Field("speed", &Spinner::speed), Field("label", &Spinner::label), Field("target", &Spinner::target),
        Field("buddy", &Spinner::buddy), Field("owner", &Spinner::owner));
    return fields;
  }

  void Awake() override {
    awakeLog().push_back(label);
    labelAtAwake = label;
    targetAtAwake = target.Get();
  }

  // Labels in the order their Awake ran, across all spinners.
  static std::vector<std::string>& awakeLog() {
    // One log for the whole process, so entries from an earlier test stay until somebody clears
    // them.
    static std::vector<std::string> log;
    return log;
  }

  float speed = 1.0f;
  std::string label;
  Handle<Transform> target;
  Handle<Spinner> buddy;
  Handle<GameObject> owner;
  std::string labelAtAwake;
  Transform* targetAtAwake = nullptr;
};

// Inherits JsonFields and Awake, so its labels land in the same awakeLog as those of plain
// spinners and the two can be compared for order.
class RootSpinner : public Spinner {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Tests.RootSpinner";
  static constexpr int kExecutionOrder = -10001;
};

inline void RegisterSpinners(ComponentRegistry& registry) {
  registry.Register<Spinner>();
  registry.Register<RootSpinner>();
}

}  // namespace TW::RH::Engine::Tests
