// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Common/Animation/ScriptableAnimation.h"
#include "ScenicLogic/Common/ObservableTrigger.h"
#include "ScenicLogic/Common/UI/ControlledScrollRect.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/Common/UI/InterfaceRoot.h"
#include "ScenicLogic/Common/UI/NestedScrollView.h"
#include "ScenicLogic/Common/UI/SafeArea/LayoutGroupOffset.h"
#include "ScenicLogic/Common/UI/SafeArea/SafePositionOffset.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"

namespace TW::RH::ScenicLogic {

// Scene components go into this registry and interface widgets into the one below. A type is
// passed only as a template argument, so what content calls it has to come from the type itself,
// as with the `kFullTypeName` that ObservableTrigger declares.
void RegisterCommonComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Common::UI::EventSystemController>();
  registry.Register<Common::UI::InterfaceRoot>();
  registry.Register<Common::ObservableTrigger>();
}

// ScriptableAnimation is not listed, as its protected constructor keeps it from being made on its
// own; only its two final subclasses are. Both declare a `kTypeName`, the same word their
// templates give as "type".
void RegisterCommonWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Common::Animation::PositionMoverAnimation>();
  registry.Register<Common::Animation::UIRotationMaskAnimation>();
  registry.Register<Common::UI::ErrorController>();
  // This type and UiActionsNotifier have no include named after them; they are declared through
  // the headers above.
  registry.Register<Common::UI::RewardErrorController>();
  registry.Register<Common::UI::ControlledScrollRect>();
  registry.Register<Common::UI::NestedScrollView>();
  registry.Register<Common::UI::StablePositionScrollView>();
  registry.Register<Common::UI::UiActionsNotifier>();
  registry.Register<Common::UI::SafeArea::SafePositionOffset>();
  registry.Register<Common::UI::SafeArea::LayoutGroupOffset>();
}

}  // namespace TW::RH::ScenicLogic
