#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void AnimatedRewardItemsController::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  using TW::RH::Common::Json::ValueOr;
  animationInterval = ValueOr(fields, "animationInterval", animationInterval);
  delayTime = ValueOr(fields, "delayTime", delayTime);
}

void AnimatedRewardItemsController::UpdateAnimations() {
  StopAnimation();
  if (!tweens_)
    if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
      tweens_ = provider->GetService<Engine::Tween::TweenManager>();
  if (!tweens_) return;
  // The start delay stands before the first round only: the loop is built when it ends.
  delay_ = tweens_->CreateSequence();
  delay_.AppendInterval(delayTime).AppendCallback([this] { StartLoop(); });
  delay_.SetUpdate(Engine::Tasks::TimeKind::Real);
}

void AnimatedRewardItemsController::StartLoop() {
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  bool any = false;
  for (IAnimatedRewardItem* item : items_) {
    std::optional<Engine::Tween::Tween> tween = item->TryAnimate(*tweens_);
    if (!tween) continue;
    sequence.AppendInterval(animationInterval).Append(*tween);
    any = true;
  }
  // A loop of nothing but pauses would run for ever doing nothing.
  if (!any) {
    sequence.Kill();
    return;
  }
  sequence.SetLoops(-1, Engine::Tween::LoopType::Restart).SetUpdate(Engine::Tasks::TimeKind::Real);
  sequence_ = sequence;
}

void AnimatedRewardItemsController::StopAnimation() {
  delay_.Kill();
  delay_ = {};
  sequence_.Kill();
  sequence_ = {};
  for (IAnimatedRewardItem* item : items_) item->ResetView();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
