// The developer panel's two save switches, kept in the preference store so they last across starts:
// reset every state when it is read, or restore it from its backup.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/IPreferences.h"
#include "DebugModule/ISaveCheatsSettings.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"

namespace TW::RH::ScenicLogic::SaveCheats {

class SaveCheatsController final : public Loader::Saves::ISaveCheatSwitches,
                                   public Project::Scripts::Debug::ISaveCheatsSettings {
 public:
  static constexpr std::string_view ResetSaveCheatKey = "ResetSaveCheat_Enabled";
  static constexpr std::string_view LoadBackupSave = "LoadBackupSave_Enabled";

  explicit SaveCheatsController(std::shared_ptr<CoreLogic::IPreferences> preferences)
      : preferences_(std::move(preferences)) {}

  // On when the stored integer is not 0; absent reads as off. Setting stores 1 or 0 and flushes the
  // store, so a switch set just before the game is killed still holds at the next start.
  [[nodiscard]] bool ResetSaveOnStartCheatActivity() const override {
    return preferences_->GetInt(ResetSaveCheatKey, 0) != 0;
  }
  void SetResetSaveOnStartCheatActivity(bool on) override { Store(ResetSaveCheatKey, on); }
  [[nodiscard]] bool UseBackupSaveOnStartCheatActivity() const override {
    return preferences_->GetInt(LoadBackupSave, 0) != 0;
  }
  void SetUseBackupSaveOnStartCheatActivity(bool on) override { Store(LoadBackupSave, on); }

  [[nodiscard]] bool ResetSaveOnStart() const override { return ResetSaveOnStartCheatActivity(); }
  // Flushed at once, so a start that crashes after the reset does not reset the next one too.
  void ResetSaveTaken() override { Store(ResetSaveCheatKey, false); }
  [[nodiscard]] bool UseBackupSaveOnStart() const override { return UseBackupSaveOnStartCheatActivity(); }

 private:
  void Store(std::string_view key, bool on) {
    preferences_->SetInt(key, on ? 1 : 0);
    preferences_->Save();
  }
  std::shared_ptr<CoreLogic::IPreferences> preferences_;
};

}  // namespace TW::RH::ScenicLogic::SaveCheats
