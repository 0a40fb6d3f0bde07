// The skins of one hero as cards: each shows the skin's icon and a badge while the skin is not yet seen;
// choosing a card marks its skin seen.
//
// Template fields: SkinSelectionView (a selection card): "skinIcon". HeroesSkinsSelectorController (a
// selection list): "heroesIcons" (the icon table of skins by skin id).
#pragma once

#include <memory>
#include <string>

#include "ScenicLogic/Meta/UI/Common/Selector/BaseSelectorController.h"
#include "ScenicLogic/Meta/UI/Common/Selector/ISelectionView.h"

namespace TW::RH::CoreLogic::Heroes {
class HeroesSkinsManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

class SkinSelectionView final : public Common::Selector::SelectionCard {
 public:
  static constexpr const char* kTypeName = "SkinSelectionView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SkinSelectionView>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<SkinSelectionView>& JsonFields();
  // An absent sprite clears the icon.
  void Set(const std::string& skinId, const std::string* sprite, bool isNew);

 private:
  std::string skinIcon_ = "skinIcon";
};

class HeroesSkinsSelectorController final
    : public Common::Selector::BaseSelectorController<SkinSelectionView, HeroesSkinsSelectorController> {
 public:
  static constexpr const char* kTypeName = "HeroesSkinsSelectorController";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<HeroesSkinsSelectorController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 protected:
  void SetView(SkinSelectionView& view, const std::string& skinId) override;
  void OnViewClicked(const std::string& skinId) override;

 private:
  std::string heroesIcons_ = "Settings/HeroIcons";
  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  std::shared_ptr<CoreLogic::Heroes::HeroesSkinsManager> manager_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
