/*
 * Owns the root elements and takes them through a frame: widgets tick, active roots are laid out,
 * destroyed elements are freed. RunPhase ties these steps to frame phases, while Tick runs the
 * first two back to back. FitRoot pins a root to the whole screen, both when it is added and when
 * the screen changes.
 */
#include "Engine/Ui/UiSystem.h"

#include <algorithm>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

namespace {

void TickTree(Element& element, float seconds) {
  if (!element.ActiveSelf() || element.IsDestroyed()) return;
  for (const auto& widget : element.Widgets())
    if (widget->Enabled()) widget->Tick(seconds);
  // The count is read again on each round, so children appended by a widget's Tick are ticked in
  // the same pass.
  for (size_t i = 0; i < element.ChildCount(); ++i) TickTree(element.Child(i), seconds);
}

void SweepDestroyed(Element& element, EventSystem& events) {
  auto& children = element.Children();
  for (size_t i = 0; i < children.size();) {
    Element& child = *children[i];
    if (child.IsDestroyed()) {
      // Must come before Detach, while the child still exists. The index then stays put, because
      // the next sibling moves into the freed slot.
      events.Forget(child);
      child.Detach();  // frees it
      continue;
    }
    SweepDestroyed(child, events);
    ++i;
  }
}

}  // namespace

UiSystem::UiSystem() = default;

Element& UiSystem::CreateRoot(std::string name, int sortOrder) {
  auto root = std::make_unique<Element>(std::move(name));
  root->Add<Canvas>().SetSortOrder(sortOrder);
  return AddRoot(std::move(root));
}

Element& UiSystem::AddRoot(std::unique_ptr<Element> root) {
  if (!root->Get<Canvas>()) root->Add<Canvas>();
  FitRoot(*root);
  roots_.push_back(std::move(root));
  // The reference survives later additions: the vector moves only the owning pointers, not the
  // elements.
  return *roots_.back();
}

void UiSystem::FitRoot(Element& root) const {
  root.SetAnchors(Vector2{0.0f}, Vector2{0.0f});
  root.SetPivot(Vector2{0.0f});
  root.SetAnchoredPosition(Vector2{0.0f});
  // With both anchors at zero the size delta is the full size: 1280 pixels at 2 pixels per unit
  // make a root 640 units wide.
  root.SetSizeDelta(screenPixels_ / pixelsPerUnit_);
}

Element* UiSystem::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != rootName || root->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a miss here goes on to the next one.
    if (Element* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Element* UiSystem::FindByName(std::string_view name) const {
  for (const auto& root : roots_)
    if (Element* found = root->FindByName(name)) return found;
  return nullptr;
}

void UiSystem::SetScreen(Vector2 pixels, float pixelsPerUnit) {
  screenPixels_ = pixels;
  // Zero or a negative scale becomes 1, which keeps the divisions by it valid.
  pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
  for (const auto& root : roots_) FitRoot(*root);
}

Vector2 UiSystem::ScreenToCanvas(Vector2 pixels) const {
  return Vector2{pixels.x, screenPixels_.y - pixels.y} / pixelsPerUnit_;
}

Vector2 UiSystem::CanvasToScreen(Vector2 units) const {
  const Vector2 scaled = units * pixelsPerUnit_;
  return {scaled.x, screenPixels_.y - scaled.y};
}

void UiSystem::Tick(float unscaledSeconds) {
  TickWidgets(unscaledSeconds);
  Layout();
}

void UiSystem::TickWidgets(float unscaledSeconds) {
  for (const auto& root : roots_) TickTree(*root, unscaledSeconds);
}

void UiSystem::Layout() {
  for (const auto& root : roots_)
    if (root->ActiveSelf()) ForceRebuild(*root);
}

void UiSystem::EndFrame() {
  // The sweep looks only at children, so destroyed roots are removed separately afterwards.
  for (const auto& root : roots_) SweepDestroyed(*root, events_);
  std::erase_if(roots_, [this](const std::unique_ptr<Element>& root) {
    if (!root->IsDestroyed()) return false;
    events_.Forget(*root);
    return true;
  });
  events_.BeginFrame();
}

void UiSystem::RunPhase(FramePhase phase, const Time& time) {
  if (phase == FramePhase::Update) TickWidgets(time.UnscaledDeltaTime());
  if (phase == FramePhase::LateUpdate) Layout();
  if (phase == FramePhase::EndOfFrame) EndFrame();
}

}  // namespace TW::RH::Engine::Ui
