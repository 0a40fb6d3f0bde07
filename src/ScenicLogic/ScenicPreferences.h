// The rules layer's view of the engine's preference store.
#pragma once

#include <memory>
#include <utility>

#include "CoreLogic/IPreferences.h"
#include "Engine/Preferences.h"

namespace TW::RH::ScenicLogic {

class ScenicPreferences final : public CoreLogic::IPreferences {
 public:
  explicit ScenicPreferences(std::shared_ptr<Engine::Preferences> preferences)
      : preferences_(std::move(preferences)) {}

  [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    return preferences_->GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) override { preferences_->SetInt(key, value); }
  void Save() override { (void)preferences_->Save(); }

 private:
  std::shared_ptr<Engine::Preferences> preferences_;
};

}  // namespace TW::RH::ScenicLogic
