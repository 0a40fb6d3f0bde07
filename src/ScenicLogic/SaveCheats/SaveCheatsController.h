// The developer panel's two save switches, kept in the preference store so they last across starts:
// reset every state when it is read, or restore it from its backup.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/IPreferences.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"

namespace TW::RH::ScenicLogic::SaveCheats {

class SaveCheatsController final : public Loader::Saves::ISaveCheatSwitches {
 public:
  static constexpr std::string_view ResetSaveCheatKey = "ResetSaveCheat_Enabled";
  static constexpr std::string_view LoadBackupSave = "LoadBackupSave_Enabled";

  explicit SaveCheatsController(std::shared_ptr<CoreLogic::IPreferences> preferences)
      : preferences_(std::move(preferences)) {}

  // On when the stored integer is not 0; absent reads as off. Setting stores 1 or 0.
  [[nodiscard]] bool ResetSaveOnStartCheatActivity() const { return preferences_->GetInt(ResetSaveCheatKey, 0) != 0; }
  void SetResetSaveOnStartCheatActivity(bool on) { preferences_->SetInt(ResetSaveCheatKey, on ? 1 : 0); }
  [[nodiscard]] bool UseBackupSaveOnStartCheatActivity() const { return preferences_->GetInt(LoadBackupSave, 0) != 0; }
  void SetUseBackupSaveOnStartCheatActivity(bool on) { preferences_->SetInt(LoadBackupSave, on ? 1 : 0); }

  [[nodiscard]] bool ResetSaveOnStart() const override { return ResetSaveOnStartCheatActivity(); }
  // Flushed at once, so a start that crashes after the reset does not reset the next one too.
  void ResetSaveTaken() override {
    SetResetSaveOnStartCheatActivity(false);
    preferences_->Save();
  }
  [[nodiscard]] bool UseBackupSaveOnStart() const override { return UseBackupSaveOnStartCheatActivity(); }

 private:
  std::shared_ptr<CoreLogic::IPreferences> preferences_;
};

}  // namespace TW::RH::ScenicLogic::SaveCheats
