// A world spawn made by the lazy asset factory (an enemy and the like). It is pooled under the id it was
// requested under when that differs from its own (a fallback stands in for it), else under its own name.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

class AssetItem final : public Common::IdentifiableSceneBehaviourPoolItem {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LevelBuilder.AssetItem";
  static constexpr std::string_view kTypeName = "AssetItem";

  [[nodiscard]] const std::string& Id() const { return actualName_; }
  [[nodiscard]] const std::string& PoolName() const override {
    return fallbackId_.empty() ? actualName_ : fallbackId_;
  }
  [[nodiscard]] const std::string& FallbackId() const { return fallbackId_; }
  void SetFallbackId(std::string id) { fallbackId_ = std::move(id); }

  // Keys: ScenicLogic/LevelBuilder/LevelBuilderFields.cpp
  static const Json::Fields<AssetItem>& JsonFields();

 private:
  std::string actualName_;
  std::string fallbackId_;
};

}  // namespace TW::RH::ScenicLogic::LevelBuilder
