/*
 * Spreads the save over two stores: each save goes to the plain one, and now and then also to the
 * protected one, which serves as fallback and backup.
 */
#include "ScenicLogic/Loader/Saves/Migration/SaveProviderProxy.h"

namespace TW::RH::ScenicLogic::Loader::Saves::Migration {

std::optional<std::string> SaveProviderProxy::LoadData() {
  if (simpleLocalSaveProvider_->HasData()) {
    // A plain file that yields nothing falls through to the protected one.
    if (auto plain = simpleLocalSaveProvider_->LoadData()) return plain;
  }
  return localSaveProvider_->LoadData();
}

std::optional<std::string> SaveProviderProxy::LoadBackupData() {
  if (!simpleLocalSaveProvider_->HasData()) return std::nullopt;
  return localSaveProvider_->LoadData();
}

void SaveProviderProxy::SaveData(std::string_view data) {
  simpleLocalSaveProvider_->SaveData(data);
  const float now = timeNow_();
  // After a protected write at 400 s, the next one needs a save later than 700 s.
  if (now <= lastSaveTime_ + MakeBackupSaveIntervalSec) return;
  localSaveProvider_->SaveData(data);
  lastSaveTime_ = now;
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves::Migration
