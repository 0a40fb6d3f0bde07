// The byte store of the older save over its two files: the plain file first, the protected file as
// the fallback; the protected file is rewritten at most once per five minutes of game time.
#pragma once

#include <functional>
#include <memory>

#include "ScenicLogic/Loader/Saver/IRawSaveDataProvider.h"

namespace TW::RH::ScenicLogic::Loader::Saves::Migration {

class SaveProviderProxy final : public Saver::IRawSaveDataProvider {
 public:
  static constexpr float MakeBackupSaveIntervalSec = 300.0f;

  // `timeNow` gives the game time in seconds since the app started.
  SaveProviderProxy(std::shared_ptr<Saver::IRawSaveDataProvider> simpleLocalSaveProvider,
                    std::shared_ptr<Saver::IRawSaveDataProvider> localSaveProvider,
                    std::function<float()> timeNow)
      : simpleLocalSaveProvider_(std::move(simpleLocalSaveProvider)),
        localSaveProvider_(std::move(localSaveProvider)),
        timeNow_(std::move(timeNow)) {}

  // The plain file's bytes when it exists (even empty), else the protected file's.
  [[nodiscard]] std::optional<std::string> LoadData() override;
  // The protected file's bytes, when the plain file exists and so hid it from LoadData.
  [[nodiscard]] std::optional<std::string> LoadBackupData() override;
  void SaveData(std::string_view data) override;
  // Removes the plain file only.
  void RemoveData() override { simpleLocalSaveProvider_->RemoveData(); }
  [[nodiscard]] bool HasData() const override {
    return simpleLocalSaveProvider_->HasData() || localSaveProvider_->HasData();
  }

 private:
  std::shared_ptr<Saver::IRawSaveDataProvider> simpleLocalSaveProvider_;
  std::shared_ptr<Saver::IRawSaveDataProvider> localSaveProvider_;
  std::function<float()> timeNow_;
  float lastSaveTime_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves::Migration
