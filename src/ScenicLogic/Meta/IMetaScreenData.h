// The data of a hub screen request: which screen, and for the shop and the inventory which part of it.
// Requests pass the shared presets of each class, created once on first use.
#pragma once

#include <cstdint>

#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::ScenicLogic::Meta {

class IMetaScreenData {
 public:
  virtual ~IMetaScreenData() = default;

  // The return type is spelled Meta::ScreenType because inside these classes the plain name means
  // this method, which hides the enum.
  [[nodiscard]] virtual Meta::ScreenType ScreenType() const = 0;
};

class ShopMetaScreenData final : public IMetaScreenData {
 public:
  enum class ShopShowState : int32_t {
    Default = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    Chests = 3,
    PremiumChests = 4,
  };

  // Explicit, so a bare ShopShowState is not silently turned into request data.
  explicit ShopMetaScreenData(ShopShowState showState) : showState_(showState) {}

  [[nodiscard]] Meta::ScreenType ScreenType() const override { return Meta::ScreenType::Shop; }
  [[nodiscard]] ShopShowState ShowState() const { return showState_; }

  [[nodiscard]] static const ShopMetaScreenData& Default() { return Preset<ShopShowState::Default>(); }
  [[nodiscard]] static const ShopMetaScreenData& SoftCurrency() {
    return Preset<ShopShowState::SoftCurrency>();
  }
  [[nodiscard]] static const ShopMetaScreenData& HardCurrency() {
    return Preset<ShopShowState::HardCurrency>();
  }
  [[nodiscard]] static const ShopMetaScreenData& Chests() { return Preset<ShopShowState::Chests>(); }
  [[nodiscard]] static const ShopMetaScreenData& PremiumChest() {
    return Preset<ShopShowState::PremiumChests>();
  }

 private:
  // The state is a template argument so that each state gets a function, and with it a static, of
  // its own. Were it an ordinary parameter, one static would serve all states and keep whichever
  // came first. Chests() instantiates Preset with Chests, so its object holds 3 on every call.
  template <ShopShowState State>
  static const ShopMetaScreenData& Preset() {
    // Built on the first call, once even if threads race for it, and kept until program exit, so
    // callers may hold the reference but must not delete it.
    static const ShopMetaScreenData preset(State);
    return preset;
  }

  // Set only by the constructor; the presets are shared, so a setter here would let one request
  // alter later ones.
  ShopShowState showState_;
};

class InventoryMetaScreenData final : public IMetaScreenData {
 public:
  enum class ShowInventoryState : int32_t { Default = 0, Fusion = 1, Heroes = 2 };

  explicit InventoryMetaScreenData(ShowInventoryState showState) : showState_(showState) {}

  [[nodiscard]] Meta::ScreenType ScreenType() const override { return Meta::ScreenType::Inventory; }
  [[nodiscard]] ShowInventoryState ShowState() const { return showState_; }

  [[nodiscard]] static const InventoryMetaScreenData& Default() {
    return Preset<ShowInventoryState::Default>();
  }
  [[nodiscard]] static const InventoryMetaScreenData& Fusion() {
    return Preset<ShowInventoryState::Fusion>();
  }
  [[nodiscard]] static const InventoryMetaScreenData& Heroes() {
    return Preset<ShowInventoryState::Heroes>();
  }

 private:
  // Works as the shop's presets do: Fusion() and Heroes() return two distinct objects, holding 1
  // and 2, and repeated calls return the same one.
  template <ShowInventoryState State>
  static const InventoryMetaScreenData& Preset() {
    static const InventoryMetaScreenData preset(State);
    return preset;
  }

  ShowInventoryState showState_;
};

// The screens without a show state of their own: one preset each.
template <Meta::ScreenType Screen>
class PlainMetaScreenData final : public IMetaScreenData {
 public:
  // The answer comes from the template argument, so the object stores nothing; each screen is a
  // separate type with its own preset.
  [[nodiscard]] Meta::ScreenType ScreenType() const override { return Screen; }

  [[nodiscard]] static const PlainMetaScreenData& Default() {
    // A const object without an initializer compiles here because the class has no fields; a new
    // field would need a default value.
    static const PlainMetaScreenData preset;
    return preset;
  }
};

using MainMetaScreenData = PlainMetaScreenData<ScreenType::Main>;
using TalentsMetaScreenData = PlainMetaScreenData<ScreenType::Talents>;
using DummyMetaScreenData = PlainMetaScreenData<ScreenType::Dummy>;

}  // namespace TW::RH::ScenicLogic::Meta
