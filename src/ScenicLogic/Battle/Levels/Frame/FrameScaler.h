// Stage framing that fits the stage's length: fog planes moved and stretched, frame pieces moved to the
// far end. The stage loader asks every scaler of the scene once the stage is built.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

// A stage's length in rows.
enum class LevelLengthType : uint32_t { Short = 11, Medium = 15, Long = 21 };

}  // namespace TW::RH::ScenicLogic::Battle::Levels

namespace TW::RH::ScenicLogic::Battle::Levels::Frame {

class FrameScaler : public Engine::Component {
 public:
  virtual void SetScaleByLevelLengthType(LevelLengthType) {}

 protected:
  FrameScaler() = default;
  // Medium and long by their values; every other length counts as short.
  template <class T>
  static const T& Pick(LevelLengthType type, const T& shortValue, const T& mediumValue, const T& longValue) {
    if (type == LevelLengthType::Medium) return mediumValue;
    if (type == LevelLengthType::Long) return longValue;
    return shortValue;
  }
};

class FrameScalerFog final : public FrameScaler {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.Frame.FrameScalerFog";
  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<FrameScalerFog>& JsonFields();

  // Its local z and its local y scale.
  void SetScaleByLevelLengthType(LevelLengthType type) override;

 private:
  float longPosition_ = 0.0f;
  float mediumPosition_ = 0.0f;
  float shortPosition_ = 0.0f;
  float longScale_ = 1.0f;
  float mediumScale_ = 1.0f;
  float shortScale_ = 1.0f;
};

class FrameScalerPosition final : public FrameScaler {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Levels.Frame.FrameScalerPosition";
  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<FrameScalerPosition>& JsonFields();

  // Its world z: the picked position in rows of 1.2 units.
  void SetScaleByLevelLengthType(LevelLengthType type) override;

 private:
  float longPosition_ = 0.0f;
  float mediumPosition_ = 0.0f;
  float shortPosition_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels::Frame
