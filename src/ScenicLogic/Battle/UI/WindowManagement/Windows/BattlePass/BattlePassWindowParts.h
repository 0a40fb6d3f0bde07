// The pieces of the battle pass window and of its hub button, each over its own element: the title, the
// progress bars, the level numbers and the next-level marker beside the track, the additional rewards
// after the last level, and the panel pointing at a notable premium reward further down the track.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
class DefaultBattlePassReward;
}  // namespace TW::RH::CoreLogic::BattlePass
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::Engine::Ui {
class Element;
class ScrollArea;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
class IconsResources;
}  // namespace TW::RH::ScenicLogic::GameResources
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

// The title "<title> <season>" ("title", the translated key used with the number as {0} when it has one)
// and, when present, the season's name ("name").
class BattlePassTitleController {
 public:
  BattlePassTitleController(Engine::Ui::Element* title, Engine::Ui::Element* name,
                            std::string titleLocalizationKey,
                            Localization::LocalizationManager* localization);

  // The hub button's form: the title key as a format of the season number.
  void Set(int32_t seasonNumber);
  // The window's form: the title, a blank and the number; the name's translation.
  void Set(int32_t seasonNumber, const std::string& nameKey);

 private:
  Engine::Ui::Element* title_;
  Engine::Ui::Element* name_;
  std::string titleLocalizationKey_;
  Localization::LocalizationManager* localization_;
};

// A slider with an optional "{0}/{1}" label.
class ProgressBarController {
 public:
  static constexpr std::string_view LabelFormat = "{0}/{1}";

  ProgressBarController(Engine::Ui::Element* progressBar, Engine::Ui::Element* label,
                        Localization::LocalizationManager* localization);
  virtual ~ProgressBarController() = default;

  virtual void Set(int32_t current, int32_t minimum, int32_t maximum);
  void SetupProgress(int32_t current, int32_t minimum, int32_t maximum);
  // The season's progress within its current level: full at the last level.
  void SetupFrom(const CoreLogic::BattlePass::BattlePassManager& manager);

 protected:
  Engine::Ui::Element* progressBar_;
  Engine::Ui::Element* label_;
  Localization::LocalizationManager* localization_;
};

// The window's bar, which reads "MAX" once the season's experience is full.
class BattlePassProgressBarController final : public ProgressBarController {
 public:
  static constexpr std::string_view MaxLabelValue = "MAX";

  BattlePassProgressBarController(Engine::Ui::Element* progressBar, Engine::Ui::Element* label,
                                  Localization::LocalizationManager* localization,
                                  const CoreLogic::BattlePass::BattlePassManager* manager)
      : ProgressBarController(progressBar, label, localization), manager_(manager) {}

  void Set(int32_t current, int32_t minimum, int32_t maximum) override;

 private:
  const CoreLogic::BattlePass::BattlePassManager* manager_;
};

// The level numbers down the track: "top" shows 1, "bottom" the last level, and the middle segments
// (children of "middle", the first the template of more) the numbers between.
class VerticalSeparator {
 public:
  static constexpr int32_t TopSegmentNum = 1;

  VerticalSeparator(Engine::Ui::Element& root, Localization::LocalizationManager* localization);
  void Set(int32_t length);

  [[nodiscard]] const std::vector<Engine::Ui::Element*>& MiddleSegments() const { return middleSegments_; }

 private:
  void SetSegment(Engine::Ui::Element* segment, int32_t number) const;

  Engine::Ui::Element* topSegment_;
  Engine::Ui::Element* bottomSegment_;
  Engine::Ui::Element* middleSegmentsContainer_;
  std::vector<Engine::Ui::Element*> middleSegments_;
  Localization::LocalizationManager* localization_;
};

// The next-level marker with its price, beside the track; and the track's scroll to the current level.
class RewardSeparatorController {
 public:
  struct Settings {
    // Height of one level in the track's content (the content's scroll per level).
    float distance = 110.0f;
    // The marker's place: yOffset + markerDistance × level.
    float markerDistance = -300.0f;
    float yOffset = -83.0f;

    // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
    static const Json::Fields<Settings>& JsonFields();
  };

  // `horizontal` (the marker) and `priceLabel` (its price) may be null.
  RewardSeparatorController(Engine::Ui::Element* rect, Engine::Ui::Element& vertical,
                            Engine::Ui::Element* horizontal, Engine::Ui::Element* priceLabel,
                            Settings settings, Localization::LocalizationManager* localization);

  void Set(const std::string& price, int32_t levels, int32_t currentLevel, bool scroll);
  void HideHorizontal();

  [[nodiscard]] VerticalSeparator& Vertical() { return vertical_; }
  [[nodiscard]] Engine::Ui::Element* Horizontal() const { return horizontal_; }

 private:
  Engine::Ui::Element* rect_;
  VerticalSeparator vertical_;
  Engine::Ui::Element* horizontal_;
  Engine::Ui::Element* priceLabel_;
  Settings settings_;
  Localization::LocalizationManager* localization_;
};

// The rewards of the additional levels after the last one: "button", "description", "counter", "active".
class SpecialRewardsController {
 public:
  static constexpr std::string_view CounterFormat = "{0}/{1}";
  static constexpr std::string_view DescriptionKey = "Window_battle_pass_additional_reward_desc";

  SpecialRewardsController(Engine::Ui::Element& root, CoreLogic::BattlePass::BattlePassManager* manager,
                           Localization::LocalizationManager* localization);

  void Setup();
  void SetupDescription();
  void TryToGetReward();

  Signal<std::shared_ptr<CoreLogic::Rewards::RewardItems>> CollectReward;
  // Raised when the reward cannot be taken for want of premium.
  Signal<> PremiumRequested;

 private:
  Engine::Ui::Element* root_;
  CoreLogic::BattlePass::BattlePassManager* manager_;
  Localization::LocalizationManager* localization_;
  Engine::Ui::Subscription click_;
};

// The notable-reward panel: "level", "name", "icon", "button" (scrolls to the reward). Bands of the
// track's scroll choose which level it points at.
class RewardNotificationController {
 public:
  struct Element {
    int32_t minValue = 0;
    int32_t maxValue = 0;
    bool hideButton = false;
    int32_t elementPosition = 1;

    // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
    static const Json::Fields<Element>& JsonFields();
  };
  struct Settings {
    float scrollOffset = 1.0f;
    double tweenSpeed = 0.4;
    std::vector<Element> elements;

    // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
    static const Json::Fields<Settings>& JsonFields();
  };

  RewardNotificationController(Engine::Ui::Element& root, Engine::Ui::ScrollArea* scrollRect,
                               Settings settings, Localization::LocalizationManager* localization,
                               Engine::Tween::TweenManager* tweens);
  ~RewardNotificationController();

  void Inject(std::vector<std::shared_ptr<CoreLogic::BattlePass::DefaultBattlePassReward>> rewards,
              std::shared_ptr<GameResources::AtlasSpritesResource> inventoryResources,
              std::shared_ptr<GameResources::IconsResources> battlePassResources);
  // The first element's level.
  void Setup();
  void Setup(int32_t n);
  void OnScroll();
  void GoToReward();
  void SetScrollPositionSmooth(int32_t level);

  [[nodiscard]] int32_t ItemNumber() const { return itemNumber_; }

 private:
  Engine::Ui::Element* root_;
  Engine::Ui::ScrollArea* scrollRect_;
  Settings settings_;
  Localization::LocalizationManager* localization_;
  Engine::Tween::TweenManager* tweens_;
  std::vector<std::shared_ptr<CoreLogic::BattlePass::DefaultBattlePassReward>> rewardList_;
  std::shared_ptr<GameResources::AtlasSpritesResource> inventoryResources_;
  std::shared_ptr<GameResources::IconsResources> battlePassResources_;
  float verticalScrollPositionOffset_ = 0.0f;
  int32_t firstRewardElement_ = 1;
  int32_t elementCount_ = 0;
  int32_t itemNumber_ = 0;
  Engine::Ui::Subscription click_;
  Engine::Ui::Subscription scroll_;
  Engine::Tween::Tween tween_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
