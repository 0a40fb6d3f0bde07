/*
 * Turns drags on a scroll view into the selection of one child at a time. Initialize hooks the
 * drag streams: the start of a drag stops a running glide, and its end picks a child by release
 * velocity or by nearness and passes it to the gliding SelectChild. UpdateViews has to run first,
 * since selection does nothing while ChildCount is 0. Elements can be freed while their pointers
 * are held here, so life tokens are checked before the content or a counted child is used.
 */
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Tasks/TimeKind.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Common::UI {

namespace {

// Searches depth first, an element's own widgets before its children, so a group on the starting
// element wins over a nested one. Groups that are not horizontal are passed over.
Engine::Ui::LinearLayoutGroup* FindHorizontalLayout(const Engine::Ui::Element& element) {
  for (const auto& widget : element.Widgets())
    if (auto* group = dynamic_cast<Engine::Ui::LinearLayoutGroup*>(widget.get());
        group && group->IsHorizontal())
      return group;
  for (const auto& child : element.Children())
    if (auto* group = FindHorizontalLayout(*child)) return group;
  return nullptr;
}

}  // namespace

StablePositionScrollView::~StablePositionScrollView() {
  // Keeps a glide from outliving the widget that started it.
  tweenerAnchorPos_.Kill();
}

void StablePositionScrollView::Initialize() {
  if (initialized_) return;
  scrollRect_ = Owner().Get<Engine::Ui::ScrollArea>();
  layoutGroup_ = FindHorizontalLayout(Owner());
  content_ = scrollRect_ ? scrollRect_->Content() : nullptr;
  // Leaves initialized_ false, so the next Tick or UpdateViews looks again for a scroll area or
  // content that is not there yet.
  if (scrollRect_ == nullptr || content_ == nullptr) return;
  contentLife_ = content_->LifeToken();
  initialized_ = true;
  beginDragSubscription_ =
      scrollRect_->OnBeginDragStream().Subscribe([this](const Engine::Ui::PointerEvent&) { BeginSwipe(); });
  endDragSubscription_ =
      scrollRect_->OnEndDragStream().Subscribe([this](const Engine::Ui::PointerEvent&) { EndSwipe(); });
}

void StablePositionScrollView::UpdateViews() {
  Initialize();
  children_.clear();
  // Indices count active children only, so they can differ from a child's place in the content.
  if (Engine::Ui::Element* content = Content())
    for (const auto& child : content->Children())
      if (child->ActiveSelf()) children_.emplace_back(child.get(), child->LifeToken());
  ChildCount = static_cast<int32_t>(children_.size());
  // The children's places come from the layout group: laid out now, the first one rests where it should
  // rather than where the children stood before their first layout.
  Engine::Ui::ForceRebuild(Owner());
  if (ChildCount > 0) SelectChild(0);
}

// Needs at least one child: with none the upper bound would be -1, below the lower one, which
// std::clamp does not allow. Both SelectChild overloads return before that.
int32_t StablePositionScrollView::Clamp(int32_t index) const {
  return std::clamp(index, 0, ChildCount - 1);
}

float StablePositionScrollView::ContentX() const {
  const Engine::Ui::Element* content = Content();
  return content ? content->AnchoredPosition().x : 0.0f;
}

float StablePositionScrollView::GetChildPosition(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(children_.size())) return 0.0f;
  const auto& [element, life] = children_[static_cast<size_t>(index)];
  if (life.expired()) return 0.0f;
  const Engine::Ui::Element& child = *element;
  const float padding = layoutGroup_ ? layoutGroup_->GetPadding().left : 0.0f;
  // Takes the anchored x as the child's centre and steps back to its left edge, then past the
  // padding: x 450, width 300 and padding 20 give 450 - 150 - 20 = 280, so the content rests at
  // -280.
  return child.AnchoredPosition().x - 0.5f * child.Size().x - padding;
}

float StablePositionScrollView::GetChildOffset(int32_t index) const {
  // Signed: with the content at -200 and a child position of 280 this is -80, the move that brings
  // the content to -280.
  return -ContentX() - GetChildPosition(index);
}

// Ends both sources of motion, since a leftover glide or coasting would carry the content away
// from a newly set position.
void StablePositionScrollView::StopTween() {
  tweenerAnchorPos_.Kill();
  if (scrollRect_) scrollRect_->SetVelocity(TW::RH::Common::Vector2{0.0f});
}

void StablePositionScrollView::SelectChild(int32_t index) {
  Engine::Ui::Element* content = Content();
  if (ChildCount <= 0 || content == nullptr) return;
  Select = Clamp(index);
  StopTween();
  content->SetAnchoredPosition({-GetChildPosition(Select), content->AnchoredPosition().y});
  // Raised on every effective call, even when the index is the one already selected.
  changeSelectItem_.Emit();
}

void StablePositionScrollView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void StablePositionScrollView::SelectChild(int32_t index, float speed) {
  Engine::Ui::Element* content = Content();
  if (ChildCount <= 0 || content == nullptr) return;
  Select = Clamp(index);
  const float target = -GetChildPosition(Select);
  // The duration follows from the distance, keeping the speed even: 80 units at 2500 per second
  // take 0.032 s. A speed of zero or less gives a duration of 0.
  const double duration = speed > 0.0f ? std::abs(GetChildOffset(Select)) / speed : 0.0;
  StopTween();
  // A glide may come before the provider the view runs under is set.
  Injection::ScenicInjector::Inject(*this);
  if (const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_) {
    tweenerAnchorPos_ =
        Engine::Ui::AnchorMove(*tweens, *content, {target, content->AnchoredPosition().y}, duration);
    if (unscaledTime) tweenerAnchorPos_.SetUpdate(Engine::Tasks::TimeKind::Real);
  } else {
    // Without a tween manager the content jumps to the same target.
    content->SetAnchoredPosition({target, content->AnchoredPosition().y});
  }
  changeSelectItem_.Emit();
}

int32_t StablePositionScrollView::FindNearest() const {
  // Starting from Select gives the current selection back when no child is counted.
  int32_t nearest = Select;
  float best = std::numeric_limits<float>::max();
  for (int32_t i = 0; i < ChildCount; ++i) {
    const float distance = std::abs(GetChildOffset(i));
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

void StablePositionScrollView::BeginSwipe() {
  StopTween();
  beginDrag_.Emit();
}

void StablePositionScrollView::EndSwipe() {
  // Read before SelectChild, whose StopTween sets the velocity to zero.
  const float velocity = scrollRect_ ? scrollRect_->Velocity().x : 0.0f;
  if (std::abs(velocity) > minSwipeSpeed) {
    // With child 2 selected and a threshold of 1000, a release at 1500 selects child 1 and one at
    // -1500 child 3. At either end the index is clamped, so the content glides back to the same
    // child.
    SelectChild(velocity >= 0.0f ? Select - 1 : Select + 1, defaultSpeed);
    return;
  }
  Select = FindNearest();
  SelectChild(Select, defaultSpeed);
}

void StablePositionScrollView::Tick(float /*seconds*/) {
  // Repeats each tick until the scroll area and its content are found; after that it returns at
  // once.
  Initialize();
}

}  // namespace TW::RH::ScenicLogic::Common::UI
