/*
 * Grows the owner's child list with copies of a kept prototype and shows only the first `count`
 * children, so a shorter list hides its spare cells for later reuse.
 */
#include "Engine/Ui/CellPool.h"

#include <stdexcept>

namespace TW::RH::Engine::Ui {

void CellPool::Resize(size_t count) {
  Element& owner = Owner();
  if (!prototype_) {
    if (owner.ChildCount() == 0)
      throw std::runtime_error("CellPool '" + owner.Path() + "' has no authored cell");
    prototype_ = owner.Child(0).Clone();
  }
  while (owner.ChildCount() < count) {
    auto cell = prototype_->Clone();
    cell->SetName(prototype_->Name() + "_" + std::to_string(owner.ChildCount()));
    owner.Adopt(std::move(cell));
  }
  // Covers authored cells beyond `count` too, and shows again those that an earlier, smaller
  // Resize had hidden.
  for (size_t i = 0; i < owner.ChildCount(); ++i) owner.Child(i).SetActive(i < count);
  count_ = count;
}

Element& CellPool::Cell(size_t index) const {
  if (index >= count_)
    throw std::out_of_range("CellPool cell " + std::to_string(index) + " beyond " + std::to_string(count_));
  return Owner().Child(index);
}

size_t CellPool::Capacity() const {
  return Owner().ChildCount();
}

}  // namespace TW::RH::Engine::Ui
