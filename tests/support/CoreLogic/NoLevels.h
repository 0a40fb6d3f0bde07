// A level loader that finds no level, for rules set up without a stage.
#pragma once

#include <string>

#include "CoreLogic/DataLoading/ILevelDataLoader.h"

namespace TW::RH::Tests {

class NoLevels : public CoreLogic::DataLoading::ILevelDataLoader {
 public:
  void GetDataAsync(const std::string&, const std::string&,
                    CoreLogic::DataLoading::LevelDataCompletion done) override {
    done(nullptr, nullptr);
  }
};

}  // namespace TW::RH::Tests
