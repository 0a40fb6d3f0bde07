// `MercenaryCollectingInfoBar`: the label over a mercenary's post that shows how much it has gathered,
// with the icon of its currency. It follows the post on screen, late in every frame, and hides for good
// once its mercenary is placed at the altar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
namespace Events {
struct MercenaryPlacedAtAltarEvent;
}
}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class Resources;
namespace Ui {
class Element;
class UiSystem;
}  // namespace Ui
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

class MercenaryCollectingInfoBar final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Mercenaries.MercenaryCollectingInfoBar";

  MercenaryCollectingInfoBar();
  ~MercenaryCollectingInfoBar() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Builds the label from the window template `templateName` (once); false when it cannot be built.
  bool Build(std::string_view templateName);
  // Follows `target` (may go), shows `sprite` as the currency's icon; hidden at once when the mercenary
  // already stands at the altar.
  void Initialize(std::string mercenaryId, Engine::Transform* target, std::string sprite);
  // The gathered amount as the wallet writes amounts ("999", "1.00K", "150.0K").
  void UpdateView(int64_t amount);
  void UpdatePosition();
  // Hides the label for good.
  void Hide();

  [[nodiscard]] const std::string& MercenaryId() const { return mercenaryId_; }
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] std::string Text() const;
  [[nodiscard]] std::string Sprite() const;
  // None before Build and once freed.
  [[nodiscard]] Engine::Ui::Element* Root() const { return view_.Root(); }
  [[nodiscard]] Engine::Transform* Target() const { return target_.Get(); }

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMercenaryPlacedAtAltar(
      const CoreLogic::BattleLogic::Mercenary::Events::MercenaryPlacedAtAltarEvent& e);

  WorldBars::WorldCanvasView view_;
  Engine::Handle<Engine::Transform> target_;
  std::string mercenaryId_;
  bool hidden_ = false;
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
