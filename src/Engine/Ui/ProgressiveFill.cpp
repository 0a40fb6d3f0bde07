/*
 * Fills a grid's cells in list order behind one mark, filled_, which Start sets and FillTo then
 * moves only forward. Start fills down to ViewEnd; after that Tick and the scroll subscription
 * both push the mark on until Done. ViewEnd needs the layout and viewport Start looked up, so
 * without them Start fills everything itself.
 */
#include "Engine/Ui/ProgressiveFill.h"

#include <algorithm>
#include <cmath>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"

namespace TW::RH::Engine::Ui {

namespace {

float RowHeight(const GridLayoutGroup& layout) {
  // The floor of 1 keeps later divisions by the row height valid when cell and spacing add up to
  // zero or less.
  return std::max(1.0f, layout.CellSize().y + layout.Spacing().y);
}

size_t Columns(const GridLayoutGroup& layout) {
  return static_cast<size_t>(std::max(1, layout.ColumnCount()));
}

}  // namespace

void ProgressiveFill::Start(Element& grid, size_t from, size_t count, FillRange fill) {
  grid_ = &grid;
  layout_ = grid.Get<GridLayoutGroup>();
  const Element* parent = grid.Parent();
  scroll_ = parent ? parent->GetInParent<ScrollArea>() : nullptr;
  count_ = count;
  filled_ = std::min(from, count);
  fill_ = std::move(fill);
  scrolled_ = {};
  const Element* view = scroll_ ? scroll_->Viewport() : nullptr;
  if (layout_ == nullptr || view == nullptr || !scroll_->Vertical()) {
    viewCells_ = 0;
    Finish();
    return;
  }
  const auto rows = static_cast<size_t>(std::ceil(view->Size().y / RowHeight(*layout_)));
  // A view 250 high over rows of 100 gives 3 rows; with the extra row and 3 columns that is 12
  // cells.
  viewCells_ = (rows + 1) * Columns(*layout_);
  FillTo(ViewEnd());
  if (!Done())
    scrolled_ = scroll_->OnValueChanged().Subscribe([this](const Common::Vector2&) { FillTo(ViewEnd()); });
}

void ProgressiveFill::Tick() {
  if (Done()) return;
  FillTo(std::max(filled_ + viewCells_, ViewEnd()));
}

void ProgressiveFill::Finish() {
  FillTo(count_);
}

size_t ProgressiveFill::ViewEnd() const {
  const Element* view = scroll_->Viewport();
  const Rect viewRect = view->LocalRect();
  const glm::vec3 bottom = view->WorldMatrix() * glm::vec3(viewRect.min.x, viewRect.min.y, 1.0f);
  // How far the view's bottom edge lies below the grid's first row.
  const float depth =
      grid_->LocalRect().max.y - layout_->GetPadding().top - grid_->WorldToLocal({bottom.x, bottom.y}).y;
  const size_t rows = depth > 0.0f ? static_cast<size_t>(std::ceil(depth / RowHeight(*layout_))) : 0;
  return rows * Columns(*layout_) + viewCells_;
}

void ProgressiveFill::FillTo(size_t end) {
  end = std::min(end, count_);
  if (end <= filled_) return;
  const size_t from = filled_;
  // The mark moves before the callback runs, so a call that re-enters FillTo does not fill the
  // same range again.
  filled_ = end;
  if (fill_) fill_(from, end);
  if (Done()) scrolled_ = {};
}

}  // namespace TW::RH::Engine::Ui
