// Marks a gate's root object, whose name is the gate's name (an id: it travels in OpenGate and is recorded
// as visited). `_chapterIndex` only serves the authors' naming script (scripts/name-gates), which renames
// the roots of a chapter "GateRoot_{chapter index}_{n}"; the game never renames them.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic {

class GateRoot final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.GateRoot";

  // Keys: ScenicLogic/ScenicLogicFields.cpp
  static const Json::Fields<GateRoot>& JsonFields();

  [[nodiscard]] int32_t ChapterIndex() const { return chapterIndex_; }

 private:
  int32_t chapterIndex_ = 0;
};

}  // namespace TW::RH::ScenicLogic
