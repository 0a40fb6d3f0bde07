/*
 * Looks up a sprite by walking the authored lists in order: currency first, then the exact
 * placement, then that currency's default.
 */
#include "ScenicLogic/GameResources/CurrencyIcons.h"

#include <stdexcept>

#include <fmt/format.h>

namespace TW::RH::ScenicLogic::GameResources {

namespace {

// An enum without registered names still gives usable message text, as its number.
template <class E>
std::string NameOf(E value) {
  if constexpr (TW::RH::Common::NamedEnum<E>) {
    return std::string(TW::RH::Common::EnumToString(value));
  } else {
    return std::to_string(static_cast<int>(value));
  }
}

}  // namespace

std::string CurrencyIcons::Get(CoreLogic::Currency::CurrencyType currencyType,
                               CurrencyViewPlacement placement, Engine::Log* log) const {
  for (const auto& resources : currencyResources) {
    if (resources.currencyType != currencyType) continue;
    for (const auto& entry : resources.spriteByEnums) {
      if (entry.placement == placement) return entry.sprite;
    }
    // The default is sought inside the same currency entry before the next entry is tried, so with
    // two entries for one currency a default in the first wins over an exact placement in the
    // second.
    for (const auto& entry : resources.spriteByEnums) {
      if (entry.placement != CurrencyViewPlacement::Default) continue;
      if (log)
        log->Warning(fmt::format("Use default Sprite for currency: {0}. Can't find sprite for placement: {1}",
                                 NameOf(currencyType), NameOf(placement)));
      return entry.sprite;
    }
  }
  throw std::runtime_error(fmt::format("Can't find Sprite for currency: {0} to placement: {1}",
                                       NameOf(currencyType), NameOf(placement)));
}

}  // namespace TW::RH::ScenicLogic::GameResources
