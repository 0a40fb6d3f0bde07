// Names the hero and skin a showcase model stands for.
//
// Scene fields: "id" (the hero's id), "skinId" (the skin's id).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Meta::Characters {

class MetaHeroController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.Characters.MetaHeroController";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = MetaHeroController;
    static const auto fields = MakeFields<C>(Field("id", &C::id_), Field("skinId", &C::skinId_));
    return fields;
  }

  [[nodiscard]] const std::string& Id() const { return id_; }
  [[nodiscard]] const std::string& SkinId() const { return skinId_; }

 private:
  std::string id_;
  std::string skinId_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Characters
