// While the player picks the worn card to replace, shows a copy of the card about to come in.
//
// Template: {"type": "TaroCardReplacementView", "rootGo": "...", "cardContainer": "..."} (paths below
// its element).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::TaroCards {
class TaroCardView;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

class TaroCardReplacementView final : public Engine::Ui::WidgetOf<TaroCardReplacementView> {
 public:
  static constexpr const char* kTypeName = "TaroCardReplacementView";
  TaroCardReplacementView() = default;
  // A copy keeps the template's paths only.
  TaroCardReplacementView(const TaroCardReplacementView&) = default;
  TaroCardReplacementView& operator=(const TaroCardReplacementView&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<TaroCardReplacementView>& JsonFields();

  // Destroys the previous copy, then copies `card` under the container.
  void Create(const TaroCards::TaroCardView& card);
  void ResetCard();
  void Toggle(bool on);
  [[nodiscard]] bool IsShown() const;

 private:
  std::string rootGo_ = "root";
  std::string cardContainer_ = "root/card";
  Engine::Ui::Fresh<Engine::Ui::Element*> cardGo_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
