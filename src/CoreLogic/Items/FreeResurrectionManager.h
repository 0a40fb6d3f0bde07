// The saved stock of free resurrections: rewards fill it and the revive window spends it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Items {

struct FreeResurrectionState : StateLoading::JsonState<FreeResurrectionState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Items.FreeResurrectionState";
  int64_t FreeResurrectionAmount = 0;

  // Keys: CoreLogic/Items/ItemsFields.cpp
  static const Json::Fields<FreeResurrectionState>& JsonFields();
};

class FreeResurrectionManager final : public StateManager<FreeResurrectionState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FreeResurrectionManager;
  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] int64_t FreeResurrectionAmount() const { return state_->FreeResurrectionAmount; }
  void SetFreeResurrectionAmount(int64_t value) { state_->FreeResurrectionAmount = value; }
  // A negative amount is ignored; otherwise the stock grows and the save hooks run.
  void AddFreeResurrection(int64_t amount) {
    if (amount < 0) return;
    state_->FreeResurrectionAmount += amount;
    Save();
  }
  // False, changing nothing, when the stock is below the amount (or the amount is negative).
  bool TryToSpendFreeResurrection(int64_t amount) {
    if (amount < 0 || state_->FreeResurrectionAmount < amount) return false;
    state_->FreeResurrectionAmount -= amount;
    Save();
    return true;
  }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<FreeResurrectionState>(); }
};

}  // namespace TW::RH::CoreLogic::Items
