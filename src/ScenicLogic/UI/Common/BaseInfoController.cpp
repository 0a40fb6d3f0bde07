#include "ScenicLogic/UI/Common/BaseInfoController.h"

#include "Engine/Ui/Text.h"

namespace TW::RH::ScenicLogic::UI::Common {

Engine::Ui::Element* BaseInfoController::Tooltip(BaseInfoSide side) const {
  if (host_ == nullptr) return nullptr;
  switch (side) {
    case BaseInfoSide::Left:
      return host_->Find(kLeft);
    case BaseInfoSide::Center:
      return host_->Find(kCenter);
    case BaseInfoSide::Right:
      return host_->Find(kRight);
  }
  return nullptr;
}

void BaseInfoController::Show(TW::RH::Common::Vector2 worldPosition, BaseInfoSide side,
                              const std::string& title, const std::string& description) const {
  HideAll();
  Engine::Ui::Element* tooltip = Tooltip(side);
  if (tooltip == nullptr) return;
  if (Engine::Ui::Element* parent = tooltip->Parent())
    tooltip->SetAnchoredPosition(parent->WorldToLocal(worldPosition));
  if (Engine::Ui::Element* text = tooltip->Find("title"))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(title);
  if (Engine::Ui::Element* text = tooltip->Find("description"))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(description);
  tooltip->SetActive(true);
}

void BaseInfoController::HideAll() const {
  for (const BaseInfoSide side : {BaseInfoSide::Left, BaseInfoSide::Center, BaseInfoSide::Right})
    if (Engine::Ui::Element* tooltip = Tooltip(side)) tooltip->SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::UI::Common
