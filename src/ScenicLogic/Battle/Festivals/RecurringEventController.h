// The scene's icon service for the event windows: the sprites of the festival currency, of the
// recurring events' currency and of exchanger rewards, looked up in the inventory icon table. One per
// scene; a key the table does not serve gives none.
//
// A scene component. Field: "iconTimeRewardItems" (the inventory icon table, content JSON).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::ScenicLogic::Battle::Festivals {

class RecurringEventController final : public Injection::SceneSingletone<RecurringEventController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.RecurringEventController";
  static constexpr std::string_view RecurringEventCurrencyIconKey = "RecurringEvent_currency";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<RecurringEventController>& JsonFields();

  [[nodiscard]] std::optional<std::string> GetFestivalCurrencyIcon() {
    return Icon(festivalCurrencyIconKey_);
  }
  [[nodiscard]] std::optional<std::string> GetRecurringCurrencyIcon() {
    return Icon(std::string(RecurringEventCurrencyIconKey));
  }
  bool TryGetRewardIcon(const std::string& iconKey, std::string& sprite) {
    return iconTimeRewardItems_ && iconTimeRewardItems_->TryGetSpriteById(iconKey, sprite);
  }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    if (const auto resources = provider.GetService<Engine::Resources>())
      iconTimeRewardItems_ = GameResources::AtlasSpritesResource::Load(
          *resources, iconTimeRewardItemsPath_, provider.GetService<Engine::Log>().get());
    if (const auto festivals = provider.GetService<CoreLogic::Festivals::FestivalManager>())
      festivalCurrencyIconKey_ = festivals->GetCurrencyIconKey();
  }

 private:
  [[nodiscard]] std::optional<std::string> Icon(const std::string& key) {
    std::string sprite;
    if (!TryGetRewardIcon(key, sprite)) return std::nullopt;
    return sprite;
  }

  std::string iconTimeRewardItemsPath_ = "Settings/ItemIcons";
  std::shared_ptr<GameResources::AtlasSpritesResource> iconTimeRewardItems_;
  std::string festivalCurrencyIconKey_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals
