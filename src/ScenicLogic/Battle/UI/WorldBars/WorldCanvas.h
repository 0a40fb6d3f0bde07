// The interface root under which world bars and their numbers hang, drawn below the HUD; and the
// projection of a world point onto it, for elements that follow an object of the scene.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::Engine {
class Resources;
class World;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

inline constexpr const char* kWorldCanvasName = "WorldCanvas";
inline constexpr int kWorldCanvasSortOrder = Engine::Ui::SortOrderOf(Engine::Ui::UiLayer::World);

// The root "WorldCanvas", made on first use; it takes no pointer input.
Engine::Ui::Element& WorldCanvas(Engine::Ui::UiSystem& ui);

// Canvas units (origin bottom-left) of `world` as the main camera sees it; none without a main camera
// or behind it.
[[nodiscard]] std::optional<TW::RH::Common::Vector2> ProjectToCanvas(const Engine::World& world,
                                                                     const Engine::Ui::UiSystem& ui,
                                                                     const Vector3& position);

// An interface subtree on the world canvas that stands at a scene object's screen point (a bar, a row
// of icons). It is freed by Destroy, or with the canvas.
class WorldCanvasView {
 public:
  // Builds the window template `templateName` on the world canvas, once; shown when `active`. Throws
  // UiTemplateError when the template is missing or malformed.
  void Build(Engine::Ui::UiSystem& ui, const Engine::Resources& resources, std::string_view templateName,
             bool active);
  // None before Build and once freed.
  [[nodiscard]] Engine::Ui::Element* Root() const { return life_.expired() ? nullptr : root_; }
  void SetActive(bool value);
  // Moves the root to `position`'s screen point; stays where it was when the camera cannot see it.
  void Follow(const Engine::World& world, const Engine::Ui::UiSystem& ui, const Vector3& position);
  void Destroy();

 private:
  Engine::Ui::Element* root_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
