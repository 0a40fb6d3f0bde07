/*
 * Turns a currency gain event into a burst of flying icons. Start gathers the services, hides the
 * template and subscribes to the event matching currencyType; the handler then draws an icon
 * count, and Show delays the counter and launches that many icons from the pool. An icon counts as
 * busy from its Show until its Complete, and that flag is what lets the pool reuse it.
 */
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"

#include "Common/Events/EventManager.h"
#include "Engine/Random.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"
#include "ScenicLogic/UI/Events/UIEvents.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// --- AddCurrencyAnimation ---

AddCurrencyAnimation::~AddCurrencyAnimation() {
  sequence_.Kill(false);
}

TW::RH::Common::Vector2 AddCurrencyAnimation::CachedFinishPosition() {
  // A zero vector stands for "not read yet". The place has to be read before the first flight
  // moves the icon.
  if (finishPosition_ == TW::RH::Common::Vector2{0.0f}) finishPosition_ = Meta::UI::WorldPosition(Owner());
  return finishPosition_;
}

void AddCurrencyAnimation::Show(Vector3 position, float range, Engine::Tween::TweenManager& tweens,
                                Engine::Random& random) {
  isAnimated_ = true;
  Owner().SetActive(true);
  const TW::RH::Common::Vector2 finish = CachedFinishPosition();
  const TW::RH::Common::Vector2 start = Meta::UI::SpreadAround(random, {position.x, position.y}, range);
  // Each icon draws its own time, from 0.1 up to 0.5 by default, so a group does not move in step.
  const double appear = random.Range(0.1f, appearTime);
  sequence_.Kill(false);
  sequence_ =
      Meta::UI::FlyIcon(tweens, Owner(), Owner().Get<Engine::Ui::Graphic>(), start, finish, startLocalScale,
                        appear, Engine::Tasks::TimeKind::Real, [this] { Complete(); });
}

void AddCurrencyAnimation::Complete() {
  Owner().SetActive(false);
  sequence_.Kill(false);
  sequence_ = Engine::Tween::Sequence{};
  // Clearing the flag hands the icon back to the pool.
  isAnimated_ = false;
}

// --- AddCurrencyController ---

AddCurrencyController::~AddCurrencyController() {
  if (!subscribed_) return;
  // The handler is chosen from currencyType again, so that field must not change between Start and
  // destruction.
  if (IsSoftCurrency())
    bus_->UnSubscribeFrom<&AddCurrencyController::OnAddSoft>(this);
  else
    bus_->UnSubscribeFrom<&AddCurrencyController::OnAddHard>(this);
}

void AddCurrencyController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!bus_) bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (!random_) random_ = provider.GetService<Engine::Random>();
}

void AddCurrencyController::Start(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                  std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                  std::shared_ptr<Engine::Random> random) {
  if (started_) return;
  started_ = true;
  bus_ = std::move(bus);
  tweens_ = std::move(tweens);
  random_ = std::move(random);
  // Injection fills only the empty services, so those passed in by the caller are kept.
  if (!bus_ || !tweens_ || !random_) Injection::ScenicInjector::Inject(*this);
  if (!random_) random_ = std::make_shared<Engine::Random>();
  if (Engine::Ui::Element* icon = Owner().Find(templatePath_)) icon->SetActive(false);
  // Without a bus the template is still hidden, but nothing is subscribed, and started_ makes
  // later calls return at once.
  if (!bus_) return;
  if (IsSoftCurrency())
    bus_->SubscribeTo<&AddCurrencyController::OnAddSoft>(this);
  else
    bus_->SubscribeTo<&AddCurrencyController::OnAddHard>(this);
  subscribed_ = true;
}

void AddCurrencyController::OnAddSoft(const ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent& event) {
  OnAddCurrencyAnimation(event.Position);
}

void AddCurrencyController::OnAddHard(const ScenicLogic::UI::Events::Currency_AddHardAnimationEvent& event) {
  OnAddCurrencyAnimation(event.Position);
}

void AddCurrencyController::OnAddCurrencyAnimation(Vector3 position) {
  if (!random_) return;
  // The defaults 10 and 20 give 10 to 19 icons.
  Show(position, random_->Range(countMin, countMax));
}

void AddCurrencyController::Show(Vector3 position, int32_t amount) {
  if (!tweens_ || !random_) return;
  // The delay is set before the icons leave, and a panel that has been freed is simply skipped.
  if (const auto panel = currencyPanel_.lock()) panel->SetDelay(delayToUpdate);
  for (int32_t i = 0; i < amount; ++i)
    if (AddCurrencyAnimation* icon = GetCurrencyAnimation()) icon->Show(position, range, *tweens_, *random_);
}

AddCurrencyAnimation* AddCurrencyController::GetCurrencyAnimation() {
  // The pool holds only copies, never the template. If a first gain of 12 makes 12 copies, a gain
  // of 15 after they land reuses those and makes 3 more.
  for (AddCurrencyAnimation* icon : animations_)
    if (!icon->IsAnimated()) return icon;
  Engine::Ui::Element* model = Owner().Find(templatePath_);
  if (model == nullptr || model->Parent() == nullptr || model->Get<AddCurrencyAnimation>() == nullptr)
    return nullptr;
  auto copy = model->Clone();
  copy->SetName(model->Name() + std::to_string(animations_.size()));
  // The template's parent owns the copy; the pool keeps a plain pointer to its widget.
  Engine::Ui::Element& element = model->Parent()->Adopt(std::move(copy));
  // The copy stands where the template stands, so every icon lands there.
  Meta::UI::PlaceAt(element, Meta::UI::WorldPosition(*model));
  element.SetRotation(model->Rotation());
  element.SetLocalScale(model->LocalScale());
  auto* icon = element.Get<AddCurrencyAnimation>();
  animations_.push_back(icon);
  return icon;
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
