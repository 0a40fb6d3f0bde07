// Names the hero and skin a showcase model stands for.
//
// Scene fields: "id" (the hero's id), "skinId" (the skin's id).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Meta::Characters {

class MetaHeroController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.Characters.MetaHeroController";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<MetaHeroController>& JsonFields();

  [[nodiscard]] const std::string& Id() const { return id_; }
  [[nodiscard]] const std::string& SkinId() const { return skinId_; }

 private:
  std::string id_;
  std::string skinId_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Characters
