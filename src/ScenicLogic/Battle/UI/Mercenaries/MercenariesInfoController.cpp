/*
 * Creates a label object under this controller, builds its view and hands it the target and icon.
 * Each call makes a new object, so the caller must keep the returned pointer to avoid a second
 * label.
 */
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"

#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

MercenaryCollectingInfoBar* MercenariesInfoController::GetMercenaryInfoBar(
    std::string_view mercenaryId, Engine::Transform* target, CoreLogic::Currency::CurrencyType currency) {
  std::string sprite;
  for (const SpriteByCurrency& entry : currencyImages) {
    if (entry.CurrencyType != currency) continue;
    sprite = entry.Sprite;
    break;
  }
  auto& object = GetWorld().CreateGameObject("MercenaryInfoBar_" + std::string(mercenaryId), &GetTransform());
  auto& bar = object.AddComponent<MercenaryCollectingInfoBar>();
  // Build must come before Initialize, which looks for the icon inside the built view.
  if (!bar.Build(labelTemplate)) {
    object.Destroy();
    return nullptr;
  }
  bar.Initialize(std::string(mercenaryId), target, std::move(sprite));
  return &bar;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
