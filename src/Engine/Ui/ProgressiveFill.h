// A long grid list in a vertical scroll view, filled what the view shows first: the cells down to the
// view's bottom edge and one view's worth below it are filled at once, the rest a view's worth on each
// later frame, and as soon as the view scrolls every cell down to its new bottom edge and a view below it.
// So an opening pays for what the player sees, and a scrolled-to row is filled before it is drawn.
//
// The list owns one, calls Start on each fill and Tick once a frame (Widget::Tick); its callback fills
// cells [from, to) in list order. A grid that has no scroll area above it, or one that scrolls only
// sideways, is filled at once.
#pragma once

#include <cstddef>
#include <functional>

#include "Engine/Ui/Stream.h"

namespace TW::RH::Engine::Ui {

class Element;
class GridLayoutGroup;
class ScrollArea;

class ProgressiveFill {
 public:
  using FillRange = std::function<void(size_t from, size_t to)>;

  // Cells [0, `from`) are filled already; `count` cells are wanted under `grid` (the element whose
  // GridLayoutGroup places them). `fill` may make cells; it is called again on later frames, so it must
  // not outlive what it captures (the list's own members).
  void Start(Element& grid, size_t from, size_t count, FillRange fill);
  // A view's worth more, and every cell down to the view's bottom edge; nothing when all are filled.
  void Tick();
  // Fills every cell still waiting.
  void Finish();

  // Cells filled so far of the last Start's count.
  [[nodiscard]] size_t Filled() const { return filled_; }
  [[nodiscard]] bool Done() const { return filled_ >= count_; }
  // Cells of one view's height (with the row it cuts into), 0 when the grid is filled at once.
  [[nodiscard]] size_t ViewCells() const { return viewCells_; }

 private:
  void FillTo(size_t end);
  // The cell after the last one above the view's bottom edge, plus a view's worth.
  [[nodiscard]] size_t ViewEnd() const;

  Element* grid_ = nullptr;
  const GridLayoutGroup* layout_ = nullptr;
  ScrollArea* scroll_ = nullptr;
  size_t count_ = 0;
  size_t filled_ = 0;
  size_t viewCells_ = 0;
  FillRange fill_;
  Subscription scrolled_;
};

}  // namespace TW::RH::Engine::Ui
