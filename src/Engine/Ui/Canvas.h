// Canvases start a draw layer with their own sort order; canvas groups fade, disable and let pointer hits
// through for a whole subtree.
#pragma once

#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

// A canvas and its subtree (up to nested canvases) draw together; higher sort orders draw later, on top.
// A disabled canvas hides its subtree without changing any active flag; a canvas whose raycaster is off
// still draws but takes no pointer hits.
class Canvas : public WidgetOf<Canvas> {
 public:
  static constexpr uint32_t kKind = kCanvasKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  [[nodiscard]] bool RaycasterEnabled() const { return raycaster_; }
  void SetRaycasterEnabled(bool on) { raycaster_ = on; }

  void Read(const nlohmann::json& fields) override;

 private:
  int sortOrder_ = 0;
  bool raycaster_ = true;
};

class CanvasGroup : public WidgetOf<CanvasGroup> {
 public:
  static constexpr uint32_t kKind = kCanvasGroupKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // When false, pointer hits pass through this subtree to whatever lies below.
  [[nodiscard]] bool BlocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool on) { blocksPointer_ = on; }

  void Read(const nlohmann::json& fields) override;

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
