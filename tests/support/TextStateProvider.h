// A save store for rules-layer tests: keeps each record's JSON text under its key, as the files would,
// so a new manager over the same texts is the next start of the game. Texts change only on Save.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CoreLogic/StateLoading/IStateProvider.h"

namespace TW::RH::Tests {

class TextStateProvider : public TW::RH::CoreLogic::StateLoading::IStateProvider {
 public:
  using IState = TW::RH::CoreLogic::StateLoading::IState;
  using SaveStatus = TW::RH::CoreLogic::StateLoading::SaveStatus;

  SaveStatus Save(bool, TW::RH::CoreLogic::StateLoading::SaveCompletion done) override {
    if (savesBeforeKill == 0) killed = true;
    // The process is gone: nothing reaches the disk any more.
    if (killed) {
      if (done) done(SaveStatus::Failed);
      return SaveStatus::Failed;
    }
    for (const auto& [key, state] : registered) {
      std::string text;
      state->WriteJson(text);
      texts[key] = text;
    }
    ++saves;
    if (savesBeforeKill > 0) --savesBeforeKill;
    if (done) done(SaveStatus::Written);
    return SaveStatus::Written;
  }
  bool TryGetStateRecord(std::string_view keyType, const TW::RH::CoreLogic::StateLoading::StateType& type,
                         std::shared_ptr<IState>& state) override {
    const auto it = texts.find(std::string(keyType));
    if (it == texts.end()) return false;
    state = type.Create();
    state->ReadOrderedJson(nlohmann::ordered_json::parse(it->second));
    return true;
  }
  void RegisterStateRecord(std::string_view keyType, std::shared_ptr<IState> state) override {
    registered[std::string(keyType)] = std::move(state);
  }

  // The text the registered record under `keyType` would be saved as now.
  [[nodiscard]] std::string CurrentText(std::string_view keyType) const {
    std::string text;
    registered.at(std::string(keyType))->WriteJson(text);
    return text;
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, std::shared_ptr<IState>> registered;
  int saves = 0;
  // Set to stand for a process killed before its next save: saves fail and write nothing.
  bool killed = false;
  // The saves that still reach the disk before the process is killed; -1: it is not.
  int savesBeforeKill = -1;
};

}  // namespace TW::RH::Tests
