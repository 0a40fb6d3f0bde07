// The global shader values the rules layer sets (by shader property name), read by the renderer, and
// the frame clock's real time that some of them carry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "CoreLogic/TimeManagement/IShaderGlobals.h"
#include "Engine/Time.h"

namespace TW::RH::ScenicLogic {

class ShaderGlobals final : public CoreLogic::TimeManagement::IShaderGlobals {
 public:
  // `time` is the frame loop's clock; it must outlive this.
  explicit ShaderGlobals(const Engine::Time& time) : time_(time) {}

  [[nodiscard]] float RealtimeSinceStartup() const override {
    return static_cast<float>(time_.RealtimeSinceStartup());
  }
  void SetGlobalFloat(std::string_view name, float value) override { floats_[std::string(name)] = value; }
  // None until set.
  [[nodiscard]] std::optional<float> GetGlobalFloat(std::string_view name) const {
    const auto it = floats_.find(std::string(name));
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
  }

 private:
  const Engine::Time& time_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace TW::RH::ScenicLogic
