// Canvases start a draw layer with their own sort order; canvas groups fade, disable and let pointer hits
// through for a whole subtree.
#pragma once

#include <optional>
#include <string_view>

#include "Common/EnumNames.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

// The interface's draw layers, bottom to top: the sort order each root canvas takes. A canvas inside a
// root orders only among that root's canvases, so nothing nested ever climbs out of its root's layer: a
// window's own canvas stays in the window layer whatever its sort order says. Templates name a layer
// ("layer": "Hud") instead of writing the number.
enum class UiLayer : int {
  Boot = 0,         // the start-up screen, under everything
  World = 5,        // bars and numbers over the world
  Hud = 10,         // the battle's own controls
  HudOverlay = 50,  // banners over the HUD that never cover a window
  Windows = 100,    // every battle window
  Notices = 200,    // system notices over the windows
  Prompts = 500,    // prompts that must be answered before anything else
  Loading = 1000,   // the loading screen
};

[[nodiscard]] constexpr int SortOrderOf(UiLayer layer) {
  return static_cast<int>(layer);
}
// The layer of a template's name for it ("World", "Hud", "Windows"...), or none.
[[nodiscard]] std::optional<UiLayer> UiLayerNamed(std::string_view name);

// A canvas and its subtree (up to nested canvases) draw together; higher sort orders draw later, on top,
// among the canvases of one root (see UiLayer). A disabled canvas hides its subtree without changing any
// active flag; a canvas whose raycaster is off still draws but takes no pointer hits.
class Canvas : public WidgetOf<Canvas> {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static constexpr uint32_t kKind = kCanvasKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  [[nodiscard]] bool RaycasterEnabled() const { return raycaster_; }
  void SetRaycasterEnabled(bool on) { raycaster_ = on; }

  // "sortOrder" (a number) or "layer" (a UiLayer's name; an unknown name is an error).
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Canvas>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 private:
  int sortOrder_ = 0;
  bool raycaster_ = true;
};

class CanvasGroup : public WidgetOf<CanvasGroup> {
 public:
  static constexpr const char* kTypeName = "CanvasGroup";
  static constexpr uint32_t kKind = kCanvasGroupKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // When false, pointer hits pass through this subtree to whatever lies below.
  [[nodiscard]] bool BlocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool on) { blocksPointer_ = on; }

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<CanvasGroup>& JsonFields();
  void AfterJsonRead();

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksPointer_ = true;
};

// The product of the enabled canvas groups' alphas from the root down to `element`.
[[nodiscard]] float GroupAlpha(const Element& element);
// False when an enabled canvas group on the way up is not interactable.
[[nodiscard]] bool GroupsAllowInteraction(const Element& element);
// False when an enabled canvas group on the way up lets pointer hits through.
[[nodiscard]] bool GroupsBlockPointer(const Element& element);
// True when every canvas from `element` up is enabled.
[[nodiscard]] bool CanvasesVisible(const Element& element);

}  // namespace TW::RH::Engine::Ui

// Layer names are read up to the loading screen's 1000.
template <>
struct TW::RH::Common::EnumRange<TW::RH::Engine::Ui::UiLayer> {
  static constexpr int kMin = 0;
  static constexpr int kMax = 1000;
};
