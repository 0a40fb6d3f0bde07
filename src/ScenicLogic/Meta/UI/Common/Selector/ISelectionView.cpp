/*
 * A tap and a call to Select meet in one signal: both hide the badge and emit the id through
 * OnClick, and the list connected there answers with Select or Unselect. The frame is switched at
 * once, while the size follows through one of two tweens, one for each direction. Both are killed
 * before either starts, so growing and shrinking never pull at the same element together.
 */
#include "ScenicLogic/Meta/UI/Common/Selector/ISelectionView.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector {

using ScenicLogic::Common::UI::ElementAt;

SelectionCard::~SelectionCard() {
  selectTween_.Kill();
  deselectTween_.Kill();
}

void SelectionCard::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnButtonClicked(); });
}

void SelectionCard::SetNewNotification(bool shown) const {
  if (Engine::Ui::Element* badge = ElementAt(Owner(), newNotification_)) badge->SetActive(shown);
}

void SelectionCard::OnButtonClicked() {
  SetNewNotification(false);
  OnClick.Emit(id_);
}

void SelectionCard::Select() {
  SetNewNotification(false);
  // The list's click handling runs here and may select this card again; that inner call ends at once.
  OnClick.Emit(id_);
  if (Engine::Ui::Element* frame = ElementAt(Owner(), selection_)) frame->SetActive(true);
  // When the list selects this card from inside the Emit above, that inner call has already
  // started a growing tween; it is dropped here and started again.
  selectTween_.Kill();
  deselectTween_.Kill();
  ScaleTo(selectTween_, selectedScale_);
}

void SelectionCard::Unselect() {
  if (Engine::Ui::Element* frame = ElementAt(Owner(), selection_)) frame->SetActive(false);
  deselectTween_.Kill();
  selectTween_.Kill();
  ScaleTo(deselectTween_, unselectedScale_);
}

void SelectionCard::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Puts the new tween into the caller's handle, so that the next Select or Unselect can kill it.
// Without a tween manager the card takes its final scale at once.
void SelectionCard::ScaleTo(Engine::Tween::Tween& tween, Vector3 scale) {
  // Attached before the provider it runs under was set, the card takes the tweens at a later selection.
  if (!tweens_) Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  if (!tweens) {
    Owner().SetLocalScale(scale);
    return;
  }
  tween = Engine::Ui::Scale(*tweens, Owner(), scale, scaleDuration_);
  tween.SetUpdate(Engine::Tasks::TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector
