// A save store that holds nothing, so that every manager a benchmark builds starts as on a first start.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/StateLoading/IStateProvider.h"

namespace TW::RH::Bench {

class NoSaves final : public CoreLogic::StateLoading::IStateProvider {
 public:
  CoreLogic::StateLoading::SaveStatus Save(bool, CoreLogic::StateLoading::SaveCompletion) override {
    return CoreLogic::StateLoading::SaveStatus::Written;
  }
  bool TryGetStateRecord(std::string_view, const CoreLogic::StateLoading::StateType&,
                         std::shared_ptr<CoreLogic::StateLoading::IState>&) override {
    return false;
  }
  void RegisterStateRecord(std::string_view, std::shared_ptr<CoreLogic::StateLoading::IState>) override {}
};

}  // namespace TW::RH::Bench
