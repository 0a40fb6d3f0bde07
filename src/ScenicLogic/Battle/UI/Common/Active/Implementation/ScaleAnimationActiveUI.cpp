#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation {

namespace {

TweenScale ReadTweenScale(const nlohmann::json& fields, const char* key, TweenScale value) {
  const auto it = fields.find(key);
  if (it == fields.end() || !it->is_object()) return value;
  value.scale = it->value("scale", value.scale);
  value.duration = it->value("duration", value.duration);
  return value;
}

}  // namespace

ScaleAnimationActiveUI::~ScaleAnimationActiveUI() {
  showTween_.Kill();
  hideTween_.Kill();
}

Engine::Tween::Tween ScaleAnimationActiveUI::ScaleTo(const TweenScale& parameters) {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto tweens = provider ? provider->GetService<Engine::Tween::TweenManager>() : nullptr;
  if (!tweens) {
    Owner().SetLocalScale(Vector3(parameters.scale));
    return {};
  }
  return Engine::Ui::Scale(*tweens, Owner(), parameters.scale, parameters.duration);
}

void ScaleAnimationActiveUI::Show() {
  isActive_ = true;
  hideTween_.Kill();
  showTween_.Kill();
  showTween_ = ScaleTo(showParameters);
}

void ScaleAnimationActiveUI::Hide() {
  isActive_ = false;
  showTween_.Kill();
  hideTween_.Kill();
  hideTween_ = ScaleTo(hideParameters);
}

void ScaleAnimationActiveUI::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  showParameters = ReadTweenScale(fields, "showParameters", showParameters);
  hideParameters = ReadTweenScale(fields, "hideParameters", hideParameters);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation
