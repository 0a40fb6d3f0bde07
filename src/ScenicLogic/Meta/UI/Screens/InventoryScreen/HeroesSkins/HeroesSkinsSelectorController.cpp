/*
 * Fills each skin card from the icon table and the skins manager, and reports clicked skins to
 * that manager as discovered. InjectServices supplies both sources, so it should run before cards
 * are filled.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

void SkinSelectionView::Set(const std::string& skinId, const std::string* sprite, bool isNew) {
  SetId(skinId);
  if (auto* icon = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Image>(Owner(), skinIcon_))
    icon->SetSprite(sprite ? *sprite : std::string());
  SetNewNotification(isNew);
}

void HeroesSkinsSelectorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  manager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  if (const auto resources = provider.GetService<Engine::Resources>())
    icons_ = GameResources::AtlasSpritesResource::Load(*resources, heroesIcons_,
                                                       provider.GetService<Engine::Log>().get());
}

void HeroesSkinsSelectorController::SetView(SkinSelectionView& view, const std::string& skinId) {
  // The skin id is also the key of its icon. Without an icon table the card gets no sprite, and
  // without a manager it gets no badge.
  view.Set(skinId, icons_ ? icons_->FindSprite(skinId) : nullptr,
           manager_ && !manager_->IsDiscovered(skinId));
}

void HeroesSkinsSelectorController::OnViewClicked(const std::string& skinId) {
  // The base class handles the choice first, so a new skin is marked discovered only after that.
  BaseSelectorController::OnViewClicked(skinId);
  if (manager_) manager_->OnSkinDiscovered(skinId);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
