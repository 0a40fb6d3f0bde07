/*
 * Reads the text parameters of wheel prizes and derives from them what a currency prize shows and
 * pays. Parameters stay strings in Params and are parsed at each request, so a malformed number
 * surfaces when it is read, not when the item is built. The registry at the centre of the file
 * lets the three kinds of item definition be told apart when a chapter is loaded.
 */
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelItems.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/Json/TypeRegistry.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/Defaults/ConstDefaults.h"

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

namespace {

constexpr TW::RH::Common::Color FromBytes(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

}  // namespace

int32_t RewardItemBase::GetIntParam(std::string_view key) const {
  const auto it = Params.find(std::string(key));
  if (it == Params.end()) return 0;
  // Read as the definitions tables read numbers: white space around and a leading sign are allowed.
  const auto value = CoreLogic::Common::Data::ParseInvariantInt(it->second);
  if (!value)
    throw std::invalid_argument(
        fmt::format("The wheel parameter {0} is not a whole number: {1}", key, it->second));
  return *value;
}

float RewardItemBase::GetFloatParam(std::string_view key) const {
  // Going through GetStringParam is what makes a missing key throw here, where GetIntParam returns
  // 0.
  const std::string& text = GetStringParam(key);
  const auto value = CoreLogic::Common::Data::ParseInvariantFloat(text, true);
  if (!value)
    throw std::invalid_argument(fmt::format("The wheel parameter {0} is not a number: {1}", key, text));
  return *value;
}

const std::string& RewardItemBase::GetStringParam(std::string_view key) const {
  const auto it = Params.find(std::string(key));
  if (it == Params.end()) throw std::out_of_range(fmt::format("The wheel item has no parameter {0}", key));
  // The reference points into Params, so it lasts only as long as this item and that entry do.
  return it->second;
}

const Json::TypeRegistry<LuckyWheelItemData>& LuckyWheelItemRegistry() {
  // Built on the first call and shared by every later one; the language makes this initialization
  // happen once even with several threads.
  static const auto registry =
      Json::TypeRegistry<LuckyWheelItemData>::Of<StartingLuckyWheelItemData, BossLuckyWheelItemData,
                                                 SpecialLuckyWheelItemData>();
  return registry;
}

// The factor is copied, so a later change to the hero's value does not alter the amount of an item
// already made.
CurrencyRewardItem::CurrencyRewardItem(const RewardItemBase& item, float crystalsBattle)
    : RewardItemBase(item), crystalsBattle_(crystalsBattle) {
  using Icons = Defaults::ConstDefaults::LuckyWheel;
  const std::string size = Params.contains(std::string(kTypeParam)) ? GetStringParam(kTypeParam) : "";
  // Every type other than HardCurrency takes the soft currency icon.
  icon_ = Type == LuckyWheel::RewardType::HardCurrency ? Icons::GetHardCurrencyIcon(size)
                                                       : Icons::GetSoftCurrencyIcon(size);
}

int32_t CurrencyRewardItem::GetAmount() const {
  // The fraction is dropped, not rounded: a factor of 1.5 and a count of 25 give 37.5, paid as 37.
  // A missing count gives 0.
  return static_cast<int32_t>(std::trunc(crystalsBattle_ * static_cast<float>(GetIntParam(kCountParam))));
}

TW::RH::Common::Color CurrencyRewardItem::Color() const {
  // Looked up directly because GetStringParam would throw for a missing key; here a missing or
  // unlisted size falls through to white.
  const auto it = Params.find(std::string(kTypeParam));
  const std::string_view size = it == Params.end() ? std::string_view() : std::string_view(it->second);
  if (size == Defaults::ConstDefaults::LuckyWheel::MidType) return FromBytes(74, 148, 254);
  if (size == Defaults::ConstDefaults::LuckyWheel::BigType) return FromBytes(165, 82, 253);
  return FromBytes(255, 255, 255);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel
