/*
 * Shows a tooltip by hiding all three views, writing the chosen one's texts and then showing it.
 * Each view keeps a flag for the last request and a handle on its grow and shrink tweens, so a new
 * request can stop the opposite one. The element pointers are borrowed, and a missing tooltip or
 * text is skipped.
 */
#include "ScenicLogic/UI/Common/BaseInfoController.h"

#include <utility>

#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::UI::Common {

namespace {

Engine::Ui::Text* TextAt(Engine::Ui::Element* view, std::string_view name) {
  Engine::Ui::Element* element = view != nullptr ? view->Find(name) : nullptr;
  return element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
}

}  // namespace

// The flag starts from the element's own state, so a tooltip that is active in the layout can be
// hidden by the first HideAll.
BaseInfoView::BaseInfoView(Engine::Ui::Element* view, Engine::Tween::TweenManager* tweens, std::string font)
    : view_(view), tweens_(tweens), font_(std::move(font)), isShow_(view != nullptr && view->ActiveSelf()) {}

// The tween handles are taken out of `other`, so its destructor does not kill animations that now
// belong here.
BaseInfoView::BaseInfoView(BaseInfoView&& other) noexcept
    : view_(other.view_),
      tweens_(other.tweens_),
      font_(std::move(other.font_)),
      showTween_(std::exchange(other.showTween_, {})),
      hideTween_(std::exchange(other.hideTween_, {})),
      isShow_(other.isShow_) {}

BaseInfoView& BaseInfoView::operator=(BaseInfoView&& other) noexcept {
  if (this == &other) return *this;
  // This view's own tweens stop before their handles are overwritten; afterwards nothing here
  // could stop them.
  showTween_.Kill(false);
  hideTween_.Kill(false);
  view_ = other.view_;
  tweens_ = other.tweens_;
  font_ = std::move(other.font_);
  showTween_ = std::exchange(other.showTween_, {});
  hideTween_ = std::exchange(other.hideTween_, {});
  isShow_ = other.isShow_;
  return *this;
}

BaseInfoView::~BaseInfoView() {
  showTween_.Kill(false);
  hideTween_.Kill(false);
}

void BaseInfoView::Set(const std::string& header, const std::string& info) {
  // The literals decay to const char*, which gives both pairs one type, as the braced list needs;
  // the strings go by address and are not copied.
  for (auto [name, value] : {std::pair{"title", &header}, std::pair{"description", &info}}) {
    Engine::Ui::Text* text = TextAt(view_, name);
    if (text == nullptr) continue;
    if (!font_.empty()) text->SetFont(font_);
    text->SetValue(*value);
  }
}

void BaseInfoView::SetTextsEnabled(Engine::Ui::Element* view, bool on) {
  for (const char* name : {"title", "description"})
    if (Engine::Ui::Text* text = TextAt(view, name)) text->SetEnabled(on);
}

void BaseInfoView::Show() {
  if (view_ == nullptr) return;
  // Switched at once, the view's own state is the truth (a caller may have hidden it directly).
  if (tweens_ == nullptr) isShow_ = view_->ActiveSelf();
  // With tweens the flag holds the last request, not the active state: a shrinking view is still
  // active but has false here, so Show can bring it back.
  if (isShow_) return;
  isShow_ = true;
  showTween_.Kill(false);
  // A shrink left running would deactivate the view at its end, after this show.
  hideTween_.Kill(false);
  view_->SetActive(true);
  if (tweens_ == nullptr) {
    view_->SetLocalScale(Vector3(1.0f));
    SetTextsEnabled(view_, true);
    return;
  }
  SetTextsEnabled(view_, false);
  // Growth restarts from nothing, even when a shrink was stopped halfway.
  view_->SetLocalScale(Vector3(0.0f));
  showTween_ = Engine::Ui::Scale(*tweens_, *view_, 1.0f, AnimationDuration);
  // Captures the element, not `this`, because a view object can be moved while its tween runs.
  showTween_.SetUpdate(Engine::Tasks::TimeKind::Real).OnComplete([view = view_] {
    SetTextsEnabled(view, true);
  });
}

void BaseInfoView::Hide() {
  if (view_ == nullptr) return;
  if (tweens_ == nullptr) isShow_ = view_->ActiveSelf();
  // A repeated Hide stops here, so it does not restart a shrink already under way.
  if (!isShow_) return;
  isShow_ = false;
  hideTween_.Kill(false);
  showTween_.Kill(false);
  if (tweens_ == nullptr) {
    view_->SetActive(false);
    return;
  }
  SetTextsEnabled(view_, false);
  hideTween_ = Engine::Ui::Scale(*tweens_, *view_, 0.0f, AnimationDuration);
  // The element stays active until the shrink ends, or the animation would not be seen.
  hideTween_.SetUpdate(Engine::Tasks::TimeKind::Real).OnComplete([view = view_] { view->SetActive(false); });
}

BaseInfoController::BaseInfoController(Engine::Ui::Element* host, Engine::Tween::TweenManager* tweens,
                                       std::string font)
    : host_(host) {
  // The enum value is the index: Left 0, Center 1, Right 2. GetInfoView relies on the same order.
  for (const BaseInfoSide side : {BaseInfoSide::Left, BaseInfoSide::Center, BaseInfoSide::Right})
    views_[static_cast<size_t>(side)] = BaseInfoView(Tooltip(side), tweens, font);
}

Engine::Ui::Element* BaseInfoController::Tooltip(BaseInfoSide side) const {
  if (host_ == nullptr) return nullptr;
  switch (side) {
    case BaseInfoSide::Left:
      return host_->Find(kLeft);
    case BaseInfoSide::Right:
      return host_->Find(kRight);
    case BaseInfoSide::Center:
      break;
  }
  return host_->Find(kCenter);
}

BaseInfoView& BaseInfoController::GetInfoView(BaseInfoSide side) const {
  switch (side) {
    case BaseInfoSide::Left:
      return views_[0];
    case BaseInfoSide::Right:
      return views_[2];
    case BaseInfoSide::Center:
      break;
  }
  // An out-of-range side, say 7, also lands here instead of indexing past the array.
  return views_[1];
}

void BaseInfoController::Show(TW::RH::Common::Vector2 worldPosition, BaseInfoSide side,
                              const std::string& title, const std::string& description) const {
  // Hiding first also clears the chosen view's flag. If Left is already shown, view.Show() would
  // otherwise return early; this way it grows again at the new point.
  HideAll();
  // Each tooltip stands at the point; which side of it the tooltip opens to is its own layout.
  if (Engine::Ui::Element* tooltip = Tooltip(side))
    if (Engine::Ui::Element* parent = tooltip->Parent())
      tooltip->SetAnchoredPosition(parent->WorldToLocal(worldPosition));
  BaseInfoView& view = GetInfoView(side);
  view.Set(title, description);
  view.Show();
}

void BaseInfoController::Show(BaseInfoSide side, const std::string& title,
                              const std::string& description) const {
  HideAll();
  BaseInfoView& view = GetInfoView(side);
  view.Set(title, description);
  view.Show();
}

void BaseInfoController::HideAll() const {
  for (BaseInfoView& view : views_) view.Hide();
}

}  // namespace TW::RH::ScenicLogic::UI::Common
