#include "ScenicLogic/LocationMap/Markers/MercenaryMapMarker.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void MercenaryMapMarker::Show() {
  UpdateGlow();
  LocationMapMarker::Show();
  const auto* mercenary = mercenary_.Get();
  if (Engine::Rendering::SpriteRenderer* sprite = Sprite(); sprite != nullptr && mercenary != nullptr)
    sprite->GetGameObject().SetActive(!mercenary->IsAltarPlaced());
}

bool MercenaryMapMarker::IsGlowActive() const {
  const auto* mercenary = mercenary_.Get();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto mercenaries =
      provider ? provider->GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>() : nullptr;
  return mercenary != nullptr && mercenaries &&
         mercenaries->IsMercenaryCollectFullSize(mercenary->MercenaryId());
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
