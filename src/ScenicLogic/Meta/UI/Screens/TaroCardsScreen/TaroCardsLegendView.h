// The legend of the tarot deck: an authored choice of example cards, one a page of a snapping
// carousel (arrows, a mouse drag or a finger swipe), each with a button that opens a read-only
// information window: name, description, the buff now (the same after), no equip, unequip or enhance.
//
// Template: {"type": "TaroCardsLegendView", "root": "...", "closeButton": "...", "stableScrollView": "...",
//  "btnPrevious": "...", "btnNext": "...", "taroCardViews": [{"cardView": "...", "openInfoButton": "..."}],
//  "taroLegendCardsIds": ["...", ...]} (paths below its element).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::ScenicLogic::Common::UI {
class StablePositionScrollView;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::TaroCards {
class TaroCardInfoWindow;
class TaroCardView;
}  // namespace TW::RH::ScenicLogic::TaroCards

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

// One authored page: a card view and the button that opens its information window.
struct TaroCardButtonViewsSettings {
  std::string cardView;
  std::string openInfoButton;

  [[nodiscard]] const std::string& CardView() const { return cardView; }
  [[nodiscard]] const std::string& OpenInfoButton() const { return openInfoButton; }
};

class TaroCardsLegendView final : public Engine::Ui::WidgetOf<TaroCardsLegendView>,
                                  public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TaroCardsLegendView";
  static constexpr float FullPercentage = 100.0f;

  TaroCardsLegendView() = default;
  // A copy keeps the template's settings only.
  TaroCardsLegendView(const TaroCardsLegendView&) = default;
  TaroCardsLegendView& operator=(const TaroCardsLegendView&) = delete;

  void Read(const nlohmann::json& fields) override;
  void Tick(float seconds) override;
  // Takes the managers, hides the previous arrow, lets the carousel count its pages and listens, once.
  void Start();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void FillCards(GameResources::AtlasSpritesResource* icons, const CoreLogic::TaroCards::TaroDeck& cards);
  void Show();
  void Hide();
  void SetupTaroCardInfoWindow(const TaroCards::TaroCardInfoWindow* window) { infoWindowTemplate_ = window; }

  [[nodiscard]] const std::vector<std::string>& TaroLegendCardsIds() const { return taroLegendCardsIds_; }
  [[nodiscard]] TaroCards::TaroCardView* PageView(size_t index) const;
  [[nodiscard]] Common::UI::StablePositionScrollView* ScrollView() const;
  // The information window opened last, while it lives.
  [[nodiscard]] TaroCards::TaroCardInfoWindow* OpenInfoWindow() const;

 private:
  void OnPageChanged();
  void OpenInfo(const CoreLogic::TaroCards::TaroDeck::value_type& entry, const TaroCards::TaroCardView& view);
  void RemoveInfoListeners();

  std::string root_;
  std::string closeButton_;
  std::string stableScrollView_;
  std::string btnPrevious_;
  std::string btnNext_;
  std::vector<TaroCardButtonViewsSettings> taroCardViews_;
  std::vector<std::string> taroLegendCardsIds_;

  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<const TaroCards::TaroCardInfoWindow*> infoWindowTemplate_ = nullptr;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Items::ItemsManager>> itemsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager>> abilitiesManager_;
  Engine::Ui::Subscriptions subscriptions_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> infoListeners_;
  Engine::Ui::Fresh<Engine::Ui::Element*> infoWindow_ = nullptr;
  Engine::Ui::Fresh<std::weak_ptr<const void>> infoWindowLife_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
