/*
 * Turns the step lists of the derived panels into tween sequences and chains callbacks to their
 * ends. Show, Hide and Idle each keep their sequence in its own member, so that it can be stopped
 * or replaced. Without a tween manager the callbacks run at once, so a chain of panels still moves
 * on.
 */
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestViewBase.h"

#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

LinearQuestViewBase::~LinearQuestViewBase() {
  // The hide's callback uses this object, so no sequence may outlive it.
  KillSequences();
}

void LinearQuestViewBase::KillSequences() {
  show_.Kill();
  hide_.Kill();
  idle_.Kill();
}

Engine::Ui::Element* LinearQuestViewBase::Part(const std::string& path) const {
  return path.empty() ? &Owner() : Owner().Find(path);
}

void LinearQuestViewBase::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void LinearQuestViewBase::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

bool LinearQuestViewBase::IsActive() const {
  return Owner().ActiveSelf();
}

Engine::Tween::Sequence LinearQuestViewBase::Play(const SequenceSteps& steps, std::function<void()> done) {
  for (const auto& [path, value] : steps.scales)
    if (auto* element = Part(path)) element->SetLocalScale(Vector3(value));
  for (const auto& [path, value] : steps.rotations)
    if (auto* element = Part(path)) element->SetRotation(value);
  const auto& tweens = tweens_;
  if (!tweens) {
    // Here the callback runs before Play returns, so callers must not count on a delay.
    if (done) done();
    return {};
  }
  Engine::Tween::Sequence sequence = tweens->CreateSequence();
  for (const Step& step : steps.steps) {
    Engine::Ui::Element* element = Part(step.element);
    // A missing element loses only its own steps; the rest of the sequence still plays.
    if (element == nullptr) continue;
    auto tween = step.rotation ? Engine::Ui::Rotate(*tweens, *element, step.value, step.seconds)
                               : Engine::Ui::Scale(*tweens, *element, step.value, step.seconds);
    sequence.Insert(step.at, tween.SetEase(CommonEase));
  }
  sequence.SetUpdate(Engine::Tasks::TimeKind::Game);
  if (done) sequence.OnComplete(std::move(done));
  return sequence;
}

void LinearQuestViewBase::Show(std::function<void()> done) {
  Owner().SetActive(true);
  show_.Kill();
  // A hide still running has to stop, as its end would switch the panel off again.
  hide_.Kill();
  show_ = Play(ShowSteps(), std::move(done));
}

void LinearQuestViewBase::Hide(std::function<void()> done) {
  // A panel that is already off has nothing to play, so the callback runs at once. The controller
  // relies on this when it swaps panels.
  if (!IsActive()) {
    if (done) done();
    return;
  }
  hide_.Kill();
  hide_ = Play(HideSteps(), [this, done = std::move(done)] {
    // Switched off before the callback, so IsActive is already false when the callback runs.
    Owner().SetActive(false);
    if (done) done();
  });
}

void LinearQuestViewBase::Idle(std::function<void()> done) {
  idle_.Kill();
  const auto& tweens = tweens_;
  if (!tweens) {
    if (done) done();
    return;
  }
  idle_ = tweens->CreateSequence();
  // An empty interval makes the sequence a plain timer.
  idle_.AppendInterval(IdleDuration).SetUpdate(Engine::Tasks::TimeKind::Game);
  if (done) idle_.OnComplete(std::move(done));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
