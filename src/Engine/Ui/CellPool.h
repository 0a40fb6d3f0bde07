// Pooled list cells: a container's cells are reused by position; new cells are copies of the first
// authored cell (as it was when the pool first grew), and cells beyond the wanted count are hidden.
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

class CellPool : public WidgetOf<CellPool> {
 public:
  static constexpr const char* kTypeName = "CellPool";
  // Makes cells 0..count-1 active (creating copies as needed) and hides the rest.
  // Cells are the owner's children in sibling order; the owner must have at least one authored cell.
  void Resize(size_t count);
  // Cell `index` (below the last Resize count).
  [[nodiscard]] Element& Cell(size_t index) const;
  [[nodiscard]] size_t Count() const { return count_; }
  // Cells ever created, shown or hidden.
  [[nodiscard]] size_t Capacity() const;

 private:
  std::shared_ptr<const Element> prototype_;
  size_t count_ = 0;
};

}  // namespace TW::RH::Engine::Ui
