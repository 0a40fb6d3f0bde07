// Remembers across starts which one-time things have already happened: callers mark a 32-bit key and
// later ask whether it is marked.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::QuickSave {

// {"SavedData":{"<key>":<value>,...}}; the values are kept but only the keys' presence is read.
struct QuickSaveManagerState : StateLoading::JsonState<QuickSaveManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.QuickSave.QuickSaveManagerState";

  OrderedMap<int32_t, int32_t> SavedData;

  // Keys: CoreLogic/QuickSave/QuickSaveFields.cpp
  static const Json::Fields<QuickSaveManagerState>& JsonFields();
};

class QuickSaveManager final : public StateManager<QuickSaveManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::QuickSaveManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool HasSave(int32_t key) const { return state_->SavedData.contains(key); }
  // Adds or replaces; reaches the disk with the store's next save.
  void Add(int32_t key, int32_t parameter) { state_->SavedData.insert_or_assign(key, parameter); }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<QuickSaveManagerState>(); }
};

}  // namespace TW::RH::CoreLogic::QuickSave
