// The parts of the location map window that come up over the map: the teleport confirmation, the offer
// that exchanges another currency for the teleport currency when the player is short, and the notice of
// a chapter whose content is not downloaded yet. Each is a subtree of the window's view, named by paths
// under it; the window binds them once its view is built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "ScenicLogic/Battle/LocationMap/ViewElements.h"

namespace TW::RH::Engine {
class Transform;
}
namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::LocationMap {

class LocationMapWindow;

enum class TeleportType : int32_t { None = 0, GlobalTeleport = 1, LocalTeleport = 2 };

// A sub-view with an accept button (YesBtnClicked) and a decline and a background button (both hide it).
// Template fields: "root", "_acceptBtn", "_declineButton", "_backgroundCloseBtn".
class MapView {
 public:
  static constexpr CoreLogic::Currency::CurrencyType Currency =
      CoreLogic::Currency::CurrencyType::HomewardBone;

  virtual ~MapView() = default;

  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MapView>& JsonFields();

  std::string root;
  std::string acceptBtn = "Panel/acceptButton";
  std::string declineButton = "Panel/declineButton";
  std::string backgroundCloseBtn = "Background";

  // Takes the window's view and wires the buttons.
  void Bind(LocationMapWindow& window, Engine::Ui::Element& view);
  void Unbind();
  virtual void Hide();
  virtual void YesBtnClicked() = 0;
  void NoBtnClicked() { Hide(); }
  void Activate();
  [[nodiscard]] bool IsShown() const;

 protected:
  // The element at `path` under this view's root.
  [[nodiscard]] std::string Under(const std::string& path) const { return root + "/" + path; }

  LocationMapWindow* window_ = nullptr;
  Engine::Ui::Element* view_ = nullptr;

 private:
  ViewElements::Wires wires_;
};

// The price of a teleport and the balance; accepting pays and teleports: within the chapter at once, to
// another chapter behind the loading screen. It keeps one request until hidden or carried out.
// Template fields: those of MapView, "_currencyImage", "_currencyAmountText", "_currencyCostText".
class MapTeleportConfirmView final : public MapView {
 public:
  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MapTeleportConfirmView>& JsonFields();

  std::string currencyImage = "Panel/currencyIcon";
  std::string currencyAmountText = "Panel/balance";
  std::string currencyCostText = "Panel/cost";

  // A teleport to another chapter.
  void Show(const std::string& chapterId, int64_t cost, const std::string& locationType);
  // A teleport within the chapter to `destination`.
  void Show(std::weak_ptr<Engine::Transform> destination, int64_t cost, const std::string& locationType);
  // The cost and the balance, with the currency's icon.
  void InitializeView(int64_t cost);
  // Also forgets the request.
  void Hide() override;
  void YesBtnClicked() override;
  void TryChangeLocation();
  void MoveCharacter();

  [[nodiscard]] TeleportType Type() const { return teleportType_; }
  [[nodiscard]] const std::string& ChapterId() const { return chapterId_; }
  [[nodiscard]] int64_t Cost() const { return teleportCost_; }

 private:
  TeleportType teleportType_ = TeleportType::None;
  std::string chapterId_;
  std::weak_ptr<Engine::Transform> teleportTransform_;
  int64_t teleportCost_ = 0;
  std::string locationType_;
};

// The exchange: the bones it gives, its price in its currency and the bones held. Accepting pays and
// credits the bones; short of the price, the map closes and the shop opens at its coin packs.
// Template fields: those of MapView, "_currencyRewardIcon", "_currencyCostIcon", "_currencyCurrentIcon",
// "_currencyRewardText", "_currencyCostText", "_currencyCurrentValueText".
class MapOfferView final : public MapView {
 public:
  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MapOfferView>& JsonFields();

  std::string currencyRewardIcon = "Panel/rewardIcon";
  std::string currencyCostIcon = "Panel/acceptButton/costIcon";
  std::string currencyCurrentIcon = "Panel/currentIcon";
  std::string currencyRewardText = "Panel/reward";
  std::string currencyCostText = "Panel/acceptButton/cost";
  std::string currencyCurrentValueText = "Panel/current";

  void Show();
  void InitializeView();
  void YesBtnClicked() override;
};

// The notice of a chapter that is not downloaded: its title takes the chapter's number.
// Template fields: "root", "_closeButton", "_backgroundButton", "_titleText".
class MapChapterBundleNotLoadedWindow {
 public:
  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MapChapterBundleNotLoadedWindow>& JsonFields();

  std::string root = "BundleNotice";
  std::string closeButton = "Panel/closeButton";
  std::string backgroundButton = "Background";
  std::string titleText = "Panel/title";

  void Bind(Engine::Ui::Element& view);
  void Unbind();
  void Show(const std::string& chapterIndex);
  void Hide();
  void UpdateTitleText(const std::string& argument);
  [[nodiscard]] bool IsShown() const;

 private:
  Engine::Ui::Element* view_ = nullptr;
  ViewElements::Wires wires_;
};

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
