/*
 * Shows a mercenary's marker, with the glow taken from the mercenary service and the icon from
 * whether the altar is placed. Hiding is left to the glowing base class.
 */
#include "ScenicLogic/LocationMap/Markers/MercenaryMapMarker.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void MercenaryMapMarker::Show() {
  UpdateGlow();
  LocationMapMarker::Show();
  const auto* mercenary = mercenary_.Get();
  // This switches the sprite's object, while the base Show and Hide switch the renderer; the icon
  // needs both on to appear. Without a mercenary the object keeps its state.
  if (Engine::Rendering::SpriteRenderer* sprite = Sprite(); sprite != nullptr && mercenary != nullptr)
    sprite->GetGameObject().SetActive(!mercenary->IsAltarPlaced());
}

void MercenaryMapMarker::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  GlowLocationMapMarker::InjectServices(provider);
  mercenaries_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
}

bool MercenaryMapMarker::IsGlowActive() const {
  const auto* mercenary = mercenary_.Get();
  return mercenary != nullptr && mercenaries_ &&
         mercenaries_->IsMercenaryCollectFullSize(mercenary->MercenaryId());
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
