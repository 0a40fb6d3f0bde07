// The definitions record of the hero skins: each skin with the hero that wears it, sold through the
// store. Read-only once read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Heroes::Data {

struct SkinData : Shop::Data::StoreEntity {
  std::string NameKey;
  std::string DescriptionKey;
  // The hero that wears it.
  std::string TargetHeroId;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<SkinData>& JsonFields();
};

class SkinsCommonData : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::SkinsCommonData;

  // Skin id -> skin, in definition order.
  [[nodiscard]] const OrderedMap<std::string, SkinData>& HeroesSkins() const { return heroesSkins_; }
  // Target hero id -> that hero's skin ids, in definition order.
  [[nodiscard]] const OrderedMap<std::string, std::vector<std::string>>& SkinsByHeroId() const {
    return skinsByHeroId_;
  }

  // The skin exists and targets that hero.
  [[nodiscard]] bool CanSkinBeApplied(const std::string& skinId, const std::string& heroId) const {
    const auto it = heroesSkins_.find(skinId);
    return it != heroesSkins_.end() && it->second.TargetHeroId == heroId;
  }

  void AfterJsonRead() {
    for (auto& skin : skins_) {
      if (!heroesSkins_.contains(skin.ID())) skinsByHeroId_[skin.TargetHeroId].push_back(skin.ID());
      heroesSkins_.insert_or_assign(skin.ID(), std::move(skin));
    }
    skins_.clear();
  }

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<SkinsCommonData>& JsonFields();

 private:
  std::vector<SkinData> skins_;
  OrderedMap<std::string, SkinData> heroesSkins_;
  OrderedMap<std::string, std::vector<std::string>> skinsByHeroId_;
};

}  // namespace TW::RH::CoreLogic::Heroes::Data
