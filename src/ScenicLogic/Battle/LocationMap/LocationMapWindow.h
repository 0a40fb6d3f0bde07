// The location map window, opened from the HUD's map button: the map shows through it while it is open
// (the game paused), with the chapters as buttons below and a button that gives teleport currency for a
// rewarded advert. A teleport request (a hub or dungeon marker, a chapter button) opens the confirmation
// when the player can pay its cost in `HomewardBone`, else the exchange offer. A chapter whose content is
// not downloaded yet shows a notice instead.
//
// Template fields: "_bar" (LocationsBar), "_confirmView", "_offerView", "_bundleNotLoadedWindow",
// "_offerRewardAmountText", "_offerButton", "_offerIconImage", "_closeButton", "_currencyIcons" (paths
// under the view; the icons a CurrencyIcons table). The battle HUD is hidden while it shows: the map is
// the scene, drawn under the whole interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/LocationMap/LocationsBar.h"
#include "ScenicLogic/Battle/LocationMap/MapViews.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::AssetBundles {
class AssetBundlesLoader;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::LocationMap {
struct LocationMapDataContainer;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::SceneManagement {
class GameSceneManager;
}

namespace TW::RH::ScenicLogic::Battle::LocationMap {

struct TryTeleportEvent;

class LocationMapWindow final : public BattleWindowOf<Types::LocationMapWindowData> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.LocationMap.LocationMapWindow";
  static constexpr std::string_view kPlacement = "VideoRewarded";
  static constexpr std::string_view kConnectionMessage = "Window_shop_system_connection";
  // The battle HUD's interface root, hidden while the map shows.
  static constexpr std::string_view kHud = "BattleHud";
  // The map's input surface, over the part of the screen the window's bars leave open.
  static constexpr std::string_view kMapArea = "Map";

  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // A chapter button's request.
  void ShowConfirmToTeleport(const std::string& chapterId, int64_t cost, const std::string& locationType);
  // A marker's request.
  void ShowConfirmToTeleport(const TryTeleportEvent& event);
  void ShowBundlesNotLoadedWindow(const std::string& chapterIndex);
  // A rewarded advert for `RvRewardValue` bones; a failed one shows the connection message.
  void OfferBtnClicked();
  [[nodiscard]] bool CanSpendHomewardBoneCurrency(int64_t amount) const;
  void ShowMapOfferView();

  // The icon of `currency` in this window.
  [[nodiscard]] std::string CurrencyIcon(CoreLogic::Currency::CurrencyType currency) const;

  [[nodiscard]] const std::shared_ptr<CoreLogic::Currency::CurrencyManager>& Currency() const {
    return currency_;
  }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Events::EventManager>& Bus() const { return bus_; }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Chapters::ChaptersManager>& Chapters() const {
    return chapters_;
  }
  [[nodiscard]] const std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader>& Bundles() const {
    return bundles_;
  }
  [[nodiscard]] const std::shared_ptr<const CoreLogic::LocationMap::LocationMapDataContainer>& Definitions()
      const {
    return definitions_;
  }
  [[nodiscard]] const std::shared_ptr<CoreLogic::BattleLogic::BattleManager>& Battle() const {
    return battle_;
  }
  [[nodiscard]] const std::shared_ptr<SceneManagement::GameSceneManager>& Scenes() const { return scenes_; }
  [[nodiscard]] const std::shared_ptr<Engine::Tween::TweenManager>& Tweens() const { return tweens_; }

  [[nodiscard]] const MapTeleportConfirmView& ConfirmView() const { return confirmView_; }
  [[nodiscard]] const MapOfferView& OfferView() const { return offerView_; }
  [[nodiscard]] const MapChapterBundleNotLoadedWindow& BundleNotice() const { return bundleNotLoadedWindow_; }

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void PrepareForHiding() override;
  void ProcessHide() override;
  void OnDestroy() override;

 private:
  void OnTryTeleport(const TryTeleportEvent& event);
  void RestoreHud();

  LocationsBar bar_;
  MapTeleportConfirmView confirmView_;
  MapOfferView offerView_;
  MapChapterBundleNotLoadedWindow bundleNotLoadedWindow_;
  std::string offerRewardAmountText_ = "OfferButton/amount";
  std::string offerButton_ = "OfferButton";
  std::string offerIconImage_ = "OfferButton/icon";
  std::string closeButton_ = "TopBar/closeButton";
  GameResources::CurrencyIcons currencyIcons_;

  std::shared_ptr<const CoreLogic::LocationMap::LocationMapDataContainer> definitions_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<SceneManagement::GameSceneManager> scenes_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundles_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  bool hudHidden_ = false;
  Engine::Ui::Subscription offer_;
  Engine::Ui::Subscription close_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
