/*
 * Maps lucky wheel reward sizes to icon names, in one fixed table per currency.
 */
#include "CoreLogic/Defaults/ConstDefaults.h"

namespace TW::RH::CoreLogic::Defaults {

const std::unordered_map<std::string, std::string>& ConstDefaults::LuckyWheel::SoftCurrencyIcons() {
  static const std::unordered_map<std::string, std::string> icons{
      {"small", "icon_soft_small"}, {"mid", "icon_soft_small"}, {"big", "icon_soft_big"}};
  return icons;
}

const std::unordered_map<std::string, std::string>& ConstDefaults::LuckyWheel::HardCurrencyIcons() {
  static const std::unordered_map<std::string, std::string> icons{
      {"small", "icon_hard"}, {"mid", "icon_hard"}, {"big", "icon_hard"}};
  return icons;
}

const std::string& ConstDefaults::LuckyWheel::GetSoftCurrencyIcon(const std::string& type) {
  // An unknown size throws std::out_of_range; "mid" is valid and shares the small icon.
  return SoftCurrencyIcons().at(type);
}

const std::string& ConstDefaults::LuckyWheel::GetHardCurrencyIcon(const std::string& type) {
  // Throws for unknown sizes too, although all three known ones give the same icon.
  return HardCurrencyIcons().at(type);
}

}  // namespace TW::RH::CoreLogic::Defaults
