/*
 * Turns pointer and back input into calls on widgets. Canvases are sorted into draw layers, and a
 * raycast walks them from the top down; the element it hits decides who gets the press, click,
 * drag and hover calls, each found by walking up its ancestors. PointerDown fixes the targets,
 * PointerMove may turn the press into a drag, and PointerUp or CancelPress closes it. These
 * targets and the hover list are plain element pointers kept between calls, so Forget has to run
 * before a subtree is freed. Back presses go to registered takers, topmost owner first.
 */
#include "Engine/Ui/EventSystem.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

namespace {

// `orders` holds the sort orders from the outermost canvas down to the current one, and each layer
// keeps that path as its sort key. A canvas of order 900 inside a root of order 100 gets {100,
// 900}, which still sorts below a root of {200}.
void CollectCanvases(Element& element, std::vector<int>& orders, std::vector<DrawLayer>& layers) {
  const auto* canvas = element.Get<Canvas>();
  if (canvas != nullptr) {
    orders.push_back(canvas->SortOrder());
    layers.push_back({&element, orders});
  }
  for (const auto& child : element.Children()) CollectCanvases(*child, orders, layers);
  // Popped again so that the next sibling's path holds only its own ancestors.
  if (canvas != nullptr) orders.pop_back();
}

bool InsideRect(const Element& element, Vector2 point) {
  return element.LocalRect().Contains(element.WorldToLocal(point));
}

// Hits count only inside every mask above and where no canvas group above lets them through.
bool HitAllowed(const Element& element, Vector2 point) {
  if (!element.ActiveInHierarchy() || !GroupsBlockPointer(element)) return false;
  // Starts at the parent, because the element's own rect is tested by the caller. A single mask
  // that misses the point is enough to refuse the hit.
  for (const Element* e = element.Parent(); e; e = e->Parent())
    if (const auto* mask = e->Get<Mask>(); mask && mask->Enabled() && !InsideRect(*e, point)) return false;
  return true;
}

bool TakesHits(const Element& element) {
  return std::any_of(element.Widgets().begin(), element.Widgets().end(),
                     [](const auto& w) { return w->Enabled() && w->IsPointerTarget(); });
}

// Reverse draw order inside one layer: later children first, then the element; nested canvases are
// their own layers.
void HitsInLayer(Element& element, bool isLayerRoot, Vector2 point, std::vector<Element*>& hits) {
  // Only the own flag is needed here: inactive parents within the layer have already stopped the
  // walk, and RaycastAll checks those above the layer's root.
  if (!element.ActiveSelf()) return;
  if (!isLayerRoot && element.Get<Canvas>()) return;
  const auto& children = element.Children();
  // Children are visited before the element's rect is tested, so a child that sticks out of its
  // parent can still be hit.
  for (auto it = children.rbegin(); it != children.rend(); ++it) HitsInLayer(**it, false, point, hits);
  if (TakesHits(element) && InsideRect(element, point) && HitAllowed(element, point))
    hits.push_back(&element);
}

template <class Want>
Element* NearestUp(Element* from, Want want) {
  for (Element* e = from; e; e = e->Parent())
    for (const auto& widget : e->Widgets())
      if (widget->Enabled() && want(*widget)) return e;
  return nullptr;
}

// Each enabled widget of the element gets the call, even after an earlier one has handled it.
template <class Hook>
bool Deliver(Element& element, Hook hook) {
  bool handled = false;
  for (const auto& widget : element.Widgets())
    if (widget->Enabled() && hook(*widget)) handled = true;
  return handled;
}

bool Within(const Element* element, const Element& subtree) {
  for (const Element* e = element; e; e = e->Parent())
    if (e == &subtree) return true;
  return false;
}

}  // namespace

// The stable sort keeps canvases with equal paths in tree order, so the later one counts as drawn
// on top.
std::vector<DrawLayer> CollectLayers(const std::vector<std::unique_ptr<Element>>& roots) {
  std::vector<DrawLayer> layers;
  std::vector<int> orders;
  for (const auto& root : roots) CollectCanvases(*root, orders, layers);
  // Lexicographic: a holding canvas sorts before the canvases inside it (a shorter prefix comes first).
  std::stable_sort(layers.begin(), layers.end(),
                   [](const DrawLayer& a, const DrawLayer& b) { return a.sortOrders < b.sortOrders; });
  return layers;
}

std::vector<Element*> EventSystem::RaycastAll(Vector2 point) const {
  std::vector<Element*> hits;
  const auto layers = CollectLayers(roots_);
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    // Not null, since CollectCanvases records only elements that carry a canvas. It records hidden
    // ones too, which the test below drops. The raycaster switch counts for its own layer alone: a
    // nested canvas is judged by its own.
    const auto* canvas = it->root->Get<Canvas>();
    if (!canvas->RaycasterEnabled() || !CanvasesVisible(*it->root) || !it->root->ActiveInHierarchy())
      continue;
    HitsInLayer(*it->root, true, point, hits);
  }
  return hits;
}

Element* EventSystem::Raycast(Vector2 point) const {
  const auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

void EventSystem::PointerDown(Vector2 point, PointerButton button) {
  if (blocked_) return;
  // A second press without a release between them first closes the old one, while event_ and the
  // targets still describe it.
  CancelPress();
  UpdateHover(point);
  Element* hit = Raycast(point);
  pressed_ = true;
  dragging_ = false;
  event_ = PointerEvent{point, point, Vector2{0.0f}, hit, button};
  downHandler_ = nullptr;
  // The press climbs from the hit element until some element handles it; that element is the one
  // owed an OnPointerUp.
  for (Element* e = hit; e && !downHandler_; e = e->Parent())
    if (Deliver(*e, [this](Widget& w) { return w.OnPointerDown(event_); })) downHandler_ = e;
  clickTarget_ = dragTarget_ = nullptr;
  // Other buttons get the down and up calls only; clicks, drags and field focus belong to the left
  // button.
  if (button != PointerButton::Left) return;
  clickTarget_ = NearestUp(hit, [](const Widget& w) { return w.WantsClick(); });
  dragTarget_ = NearestUp(hit, [](const Widget& w) { return w.WantsDrag(); });
  InputField* field = clickTarget_ ? clickTarget_->Get<InputField>() : nullptr;
  if (field != nullptr && !field->IsInteractable()) field = nullptr;
  // A press off any usable field calls FocusField with null, but only when an earlier press had
  // focused a field.
  if (field == nullptr && !fieldFocused_) return;
  FocusField(roots_, field);
  fieldFocused_ = field != nullptr;
}

void EventSystem::PointerMove(Vector2 point) {
  if (blocked_) return;
  UpdateHover(point);
  if (!pressed_) return;
  // Taken before the position is overwritten, so the delta is the step since the last event.
  event_.delta = point - event_.position;
  event_.position = point;
  // The distance is measured from the press position, so slow, small moves add up to a drag. If no
  // widget accepts OnBeginDrag, dragging_ stays false and the next move asks again.
  if (!dragging_ && dragTarget_ && glm::length(point - event_.pressPosition) >= kDragThreshold) {
    dragging_ = Deliver(*dragTarget_, [this](Widget& w) { return w.WantsDrag() && w.OnBeginDrag(event_); });
    // A drag taken by another element than the pressed control cancels its press.
    if (dragging_ && clickTarget_ != dragTarget_) {
      // A button inside a scroll area thus gets its release as soon as the area starts to scroll,
      // and no click when the pointer is lifted.
      if (downHandler_) Deliver(*downHandler_, [this](Widget& w) { return w.OnPointerUp(event_); });
      downHandler_ = nullptr;
      clickTarget_ = nullptr;
    }
  }
  // The move that starts a drag is also its first drag step.
  if (dragging_) Deliver(*dragTarget_, [this](Widget& w) { return w.WantsDrag() && w.OnDrag(event_); });
}

void EventSystem::PointerUp(Vector2 point) {
  if (blocked_ || !pressed_) return;
  // The last stretch counts as a move, so it can still start or continue a drag, and event_ holds
  // the release point for the calls below.
  PointerMove(point);
  if (downHandler_) Deliver(*downHandler_, [this](Widget& w) { return w.OnPointerUp(event_); });
  // Cast again after the up call. The click goes out only if the nearest click-taking element
  // under the pointer is the one chosen at the press; lifting over another child of it still
  // counts.
  Element* hit = Raycast(point);
  Element* clickHere = NearestUp(hit, [](const Widget& w) { return w.WantsClick(); });
  if (clickTarget_ && clickHere == clickTarget_)
    Deliver(*clickTarget_, [this](Widget& w) { return w.WantsClick() && w.OnPointerClick(event_); });
  // dragging_ is read only now: a Block or Forget reached from the up or click call may have
  // cleared it, and then no second end is sent.
  if (dragging_) Deliver(*dragTarget_, [this](Widget& w) { return w.WantsDrag() && w.OnEndDrag(event_); });
  pressed_ = false;
  dragging_ = false;
  downHandler_ = clickTarget_ = dragTarget_ = nullptr;
}

// Ends a drag and releases the pressed element, but sends no click.
void EventSystem::CancelPress() {
  if (!pressed_) return;
  if (dragging_ && dragTarget_)
    Deliver(*dragTarget_, [this](Widget& w) { return w.WantsDrag() && w.OnEndDrag(event_); });
  if (downHandler_) Deliver(*downHandler_, [this](Widget& w) { return w.OnPointerUp(event_); });
  pressed_ = false;
  dragging_ = false;
  downHandler_ = clickTarget_ = dragTarget_ = nullptr;
}

bool EventSystem::Scroll(Vector2 point, Vector2 delta) {
  if (blocked_ || delta == Vector2{0.0f}) return false;
  const Element* hit = Raycast(point);
  // An inner area that is disabled or declines the scroll leaves it to the next area further up.
  for (const Element* e = hit; e != nullptr; e = e->Parent()) {
    auto* area = e->Get<ScrollArea>();
    if (area != nullptr && area->Enabled() && area->OnScroll(delta)) return true;
  }
  return false;
}

void EventSystem::Block() {
  // Has to be done here, because PointerUp is ignored once blocked_ is set and could no longer
  // release the press.
  CancelPress();
  blocked_ = true;
}

void EventSystem::UpdateHover(Vector2 point) {
  std::vector<Element*> now;
  // The whole chain up to the root counts as hovered. Moving from one child to its sibling
  // therefore sends an exit and an enter to those two, while their common parents hear nothing.
  for (Element* e = Raycast(point); e; e = e->Parent()) now.push_back(e);
  PointerEvent hoverEvent{point, event_.pressPosition, Vector2{0.0f}, nullptr};
  for (Element* old : hovered_)
    if (std::find(now.begin(), now.end(), old) == now.end())
      Deliver(*old, [&](Widget& w) { return w.OnPointerExit(hoverEvent); });
  for (Element* fresh : now)
    if (std::find(hovered_.begin(), hovered_.end(), fresh) == hovered_.end())
      Deliver(*fresh, [&](Widget& w) { return w.OnPointerEnter(hoverEvent); });
  hovered_ = std::move(now);
}

namespace {

// Draw order within one layer: an element before its children, nested canvases in their own layers.
void RankInLayer(Element& element, bool isLayerRoot, std::unordered_map<const Element*, size_t>& ranks,
                 size_t& next) {
  if (!isLayerRoot && element.Get<Canvas>()) return;
  // `next` runs on across the layers, so a higher rank means drawn later over the whole interface.
  // Inactive elements get ranks too; OfferBack leaves their takers out.
  ranks[&element] = next++;
  for (const auto& child : element.Children()) RankInLayer(*child, false, ranks, next);
}

}  // namespace

Subscription EventSystem::TakeBack(std::function<Element*()> owner, std::function<bool()> take) {
  const uint64_t id = ++backTakers_->next;
  backTakers_->list.push_back({id, std::move(owner), std::move(take)});
  // The subscription holds the list weakly and so doesn't keep it alive. It removes the taker by
  // id, because positions shift when other takers end.
  return Subscription(
      std::weak_ptr<void>(backTakers_),
      [](void* takers, uint64_t taker) {
        std::erase_if(static_cast<BackTakers*>(takers)->list,
                      [taker](const BackTaker& entry) { return entry.id == taker; });
      },
      id);
}

bool EventSystem::OfferBack() {
  if (backTakers_->list.empty()) return false;
  std::unordered_map<const Element*, size_t> ranks;
  // Ranks start at 1, which leaves 0 for owners outside any canvas; those are asked last.
  size_t next = 1;
  for (const DrawLayer& layer : CollectLayers(roots_)) RankInLayer(*layer.root, true, ranks, next);
  struct Asked {
    size_t rank;
    size_t order;
    uint64_t id;
  };
  std::vector<Asked> asked;
  for (size_t i = 0; i < backTakers_->list.size(); ++i) {
    const BackTaker& taker = backTakers_->list[i];
    const Element* owner = taker.owner ? taker.owner() : nullptr;
    if (owner == nullptr || !owner->ActiveInHierarchy()) continue;
    const auto found = ranks.find(owner);
    asked.push_back({found == ranks.end() ? 0 : found->second, i, taker.id});
  }
  // With owners at ranks 20 and 4, the taker at 20 is asked first. For the same owner the latest
  // registered goes first.
  std::sort(asked.begin(), asked.end(), [](const Asked& a, const Asked& b) {
    return a.rank != b.rank ? a.rank > b.rank : a.order > b.order;
  });
  // A take may end takers (its own window's among them): each is looked up again before it is asked.
  const std::shared_ptr<BackTakers> takers = backTakers_;
  for (const Asked& entry : asked) {
    const auto it = std::find_if(takers->list.begin(), takers->list.end(),
                                 [&](const BackTaker& taker) { return taker.id == entry.id; });
    if (it == takers->list.end() || !it->take) continue;
    // Run from a copy, since the take may end its own subscription, which would destroy the stored
    // function while it runs.
    const std::function<bool()> take = it->take;
    if (take()) return true;
  }
  return false;
}

void EventSystem::PressBack() {
  if (backThisFrame_) return;
  // Set before the offer, so a PressBack made from within a take is ignored as well.
  backThisFrame_ = true;
  if (OfferBack()) return;
  onBack_.Emit();
}

void EventSystem::Forget(const Element& subtree) {
  // If any of the three targets lies in the subtree, the whole press is dropped without up or
  // end-drag calls, unlike in CancelPress. Null targets lie in no subtree and don't match.
  if (Within(downHandler_, subtree) || Within(clickTarget_, subtree) || Within(dragTarget_, subtree)) {
    pressed_ = dragging_ = false;
    downHandler_ = clickTarget_ = dragTarget_ = nullptr;
  }
  if (Within(event_.pressed, subtree)) event_.pressed = nullptr;
  std::erase_if(hovered_, [&](Element* e) { return Within(e, subtree); });
}

}  // namespace TW::RH::Engine::Ui
