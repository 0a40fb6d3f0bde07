// The rules layer's view of the engine's preference store.
#pragma once

#include <memory>
#include <utility>

#include "CoreLogic/IPreferences.h"
#include "Engine/Preferences.h"

namespace TW::RH::ScenicLogic {

// Adapts the engine's store to the rules layer's interface by forwarding each call with its
// arguments unchanged; it keeps no values of its own.
class ScenicPreferences final : public CoreLogic::IPreferences {
 public:
  // The pointer must not be null, as the methods dereference it without a check. Sharing ownership
  // keeps the store alive as long as this adapter.
  explicit ScenicPreferences(std::shared_ptr<Engine::Preferences> preferences)
      : preferences_(std::move(preferences)) {}

  [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    return preferences_->GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) override { preferences_->SetInt(key, value); }
  [[nodiscard]] bool HasKey(std::string_view key) const override { return preferences_->HasKey(key); }
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return preferences_->GetString(key, defaultValue);
  }
  void SetString(std::string_view key, std::string value) override {
    preferences_->SetString(key, std::move(value));
  }
  // The interface returns nothing, so the store's result is dropped explicitly.
  void Save() override { (void)preferences_->Save(); }

 private:
  std::shared_ptr<Engine::Preferences> preferences_;
};

}  // namespace TW::RH::ScenicLogic
