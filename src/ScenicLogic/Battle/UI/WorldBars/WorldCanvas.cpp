/*
 * Finds or creates the shared root for interface elements that stand over the scene, and keeps a
 * template subtree placed on it at a scene point. A view builds its subtree once, then holds a raw
 * pointer beside a weak life token, so its calls go through Root() and do nothing once the element
 * is gone. Placement runs from world point to screen pixels to canvas units.
 */
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

Engine::Ui::Element& WorldCanvas(Engine::Ui::UiSystem& ui) {
  // The name alone is not enough: a root already destroyed can still be listed, and a new one must
  // then be made.
  for (const auto& root : ui.Roots())
    if (root->Name() == kWorldCanvasName && !root->IsDestroyed()) return *root;
  Engine::Ui::Element& root = ui.CreateRoot(kWorldCanvasName, kWorldCanvasSortOrder);
  if (auto* canvas = root.Get<Engine::Ui::Canvas>()) canvas->SetRaycasterEnabled(false);
  return root;
}

std::optional<TW::RH::Common::Vector2> ProjectToCanvas(const Engine::World& world,
                                                       const Engine::Ui::UiSystem& ui,
                                                       const Vector3& position) {
  const Engine::Rendering::SceneCamera* camera = Engine::Rendering::SceneCamera::Main(world);
  if (camera == nullptr) return std::nullopt;
  const auto pixels = camera->WorldToScreenPoint(position, ui.ScreenPixels());
  if (!pixels) return std::nullopt;
  return ui.ScreenToCanvas(*pixels);
}

void WorldCanvasView::Build(Engine::Ui::UiSystem& ui, const Engine::Resources& resources,
                            std::string_view templateName, bool active) {
  if (Root() != nullptr) return;
  auto tree = Engine::Ui::LoadWindowTemplate(resources, templateName, WidgetTypes());
  // With both anchors in the bottom-left corner, the anchored position uses the same origin as the
  // canvas units from ProjectToCanvas.
  tree->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  root_ = &WorldCanvas(ui).Adopt(std::move(tree));
  life_ = root_->LifeToken();
  root_->SetActive(active);
}

void WorldCanvasView::SetActive(bool value) {
  if (Engine::Ui::Element* root = Root()) root->SetActive(value);
}

void WorldCanvasView::Follow(const Engine::World& world, const Engine::Ui::UiSystem& ui,
                             const Vector3& position) {
  Engine::Ui::Element* root = Root();
  if (root == nullptr) return;
  if (const auto at = ProjectToCanvas(world, ui, position)) root->SetAnchoredPosition(*at);
}

void WorldCanvasView::Destroy() {
  if (Engine::Ui::Element* root = Root()) root->Destroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
