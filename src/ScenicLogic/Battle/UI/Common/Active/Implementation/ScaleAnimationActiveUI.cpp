#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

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

void ScaleAnimationActiveUI::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ScaleAnimationActiveUI::OnAttached() {
  Injection::ScenicInjector::InjectWidget(*this);
}

Engine::Tween::Tween ScaleAnimationActiveUI::ScaleTo(const TweenScale& parameters) {
  if (!tweens_) {
    Owner().SetLocalScale(Vector3(parameters.scale));
    return {};
  }
  return Engine::Ui::Scale(*tweens_, Owner(), parameters.scale, parameters.duration);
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
