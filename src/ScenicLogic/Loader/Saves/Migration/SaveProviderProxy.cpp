#include "ScenicLogic/Loader/Saves/Migration/SaveProviderProxy.h"

namespace TW::RH::ScenicLogic::Loader::Saves::Migration {

std::optional<std::string> SaveProviderProxy::LoadData() {
  if (_simpleLocalSaveProvider->HasData()) {
    if (auto plain = _simpleLocalSaveProvider->LoadData()) return plain;
  }
  return _localSaveProvider->LoadData();
}

std::optional<std::string> SaveProviderProxy::LoadBackupData() {
  if (!_simpleLocalSaveProvider->HasData()) return std::nullopt;
  return _localSaveProvider->LoadData();
}

void SaveProviderProxy::SaveData(std::string_view data) {
  _simpleLocalSaveProvider->SaveData(data);
  const float now = _timeNow();
  if (now <= _lastSaveTime + MakeBackupSaveIntervalSec) return;
  _localSaveProvider->SaveData(data);
  _lastSaveTime = now;
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves::Migration
