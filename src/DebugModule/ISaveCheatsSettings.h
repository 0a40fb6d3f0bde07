// The developer's two save switches as the panel's save pages set them; both are honoured at the next
// start, and only in a start with cheats on.
#pragma once

namespace TW::RH::Project::Scripts::Debug {

class ISaveCheatsSettings {
 public:
  virtual ~ISaveCheatsSettings() = default;
  // Every saved state is discarded at the next start (once).
  [[nodiscard]] virtual bool ResetSaveOnStartCheatActivity() const = 0;
  virtual void SetResetSaveOnStartCheatActivity(bool on) = 0;
  // Every saved state is read from its backup at the next start.
  [[nodiscard]] virtual bool UseBackupSaveOnStartCheatActivity() const = 0;
  virtual void SetUseBackupSaveOnStartCheatActivity(bool on) = 0;
};

}  // namespace TW::RH::Project::Scripts::Debug
