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
  return SoftCurrencyIcons().at(type);
}

const std::string& ConstDefaults::LuckyWheel::GetHardCurrencyIcon(const std::string& type) {
  return HardCurrencyIcons().at(type);
}

const std::unordered_map<std::string, std::string>& ConstDefaults::SceneName::CoreResourcesByChapter() {
  static const std::unordered_map<std::string, std::string> scenes{
      {"chapter_1", "Core_ResourceManagement_Chapter_1"}, {"chapter_2", "Core_ResourceManagement_Chapter_2"},
      {"chapter_3", "Core_ResourceManagement_Chapter_3"}, {"chapter_4", "Core_ResourceManagement_Chapter_4"},
      {"chapter_5", "Core_ResourceManagement_Chapter_5"}, {"chapter_6", "Core_ResourceManagement_Chapter_6"}};
  return scenes;
}

const std::unordered_map<std::string, int32_t>&
ConstDefaults::SceneName::CoreResourcesByChapterToLevelPreload() {
  static const std::unordered_map<std::string, int32_t> levels{{"chapter_2", 16}, {"chapter_3", 30}};
  return levels;
}

}  // namespace TW::RH::CoreLogic::Defaults
