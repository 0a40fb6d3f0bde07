// The picture of one tarot card: the background, frame and glow of its rareness, its own icon, and the
// bar and text of its progress towards the next enhancement (or the max text at the highest rarity).
//
// Template: {"type": "TaroCardView", "backgroundIcon": "background", "frameIcon": "frame",
//  "progressTransform": "progress/fill", "progressText": "progress/text", "maxText": "maxText",
//  "glowIcon": "glow", "effectIcon": "icon",
//  "settingsList": [{"rareness": 0, "background": "Common", "frame": "Frame_Simple", "glowColor": [r, g, b,
//  a]}]}
// (paths below the card's element; glow channels 0..255).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Math/Color.h"
#include "CoreLogic/TaroCards/TaroCardRareness.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::TaroCards {

// The authored look of one rareness.
struct TaroCardSettings {
  TaroCardRareness rareness = TaroCardRareness::Common;
  std::string background;
  std::string frame;
  // 8-bit channels.
  uint8_t glowColor[4] = {255, 255, 255, 255};

  [[nodiscard]] TaroCardRareness Rareness() const { return rareness; }
  [[nodiscard]] const std::string& Background() const { return background; }
  [[nodiscard]] const std::string& Frame() const { return frame; }
  [[nodiscard]] TW::RH::Common::Color GlowColor() const;
};

class TaroCardView final : public Engine::Ui::WidgetOf<TaroCardView> {
 public:
  static constexpr const char* kTypeName = "TaroCardView";
  // Keys: ScenicLogic/TaroCards/TaroCardsFields.cpp
  static const Json::Fields<TaroCardView>& JsonFields();
  void Read(const nlohmann::json& fields) override;

  // An unauthored rareness is an authoring error: logged, the look stays.
  void SetRareness(TaroCardRareness rareness);
  void SetIcon(const std::string& sprite);
  // The bar's right anchor goes to value / maximum, capped at 1 (a maximum of 0 fills it); the text
  // reads "value/maximum" in whole numbers.
  void SetProgress(float value, float maximum);
  void ToggleProgressText(bool on);

  [[nodiscard]] const std::vector<TaroCardSettings>& SettingsList() const { return settingsList_; }

 private:
  std::string backgroundIcon_ = "background";
  std::string frameIcon_ = "frame";
  std::string progressTransform_ = "progress/fill";
  std::string progressText_ = "progress/text";
  std::string maxText_ = "maxText";
  std::string glowIcon_ = "glow";
  std::string effectIcon_ = "icon";
  std::vector<TaroCardSettings> settingsList_;
};

}  // namespace TW::RH::ScenicLogic::TaroCards
