// The result shown over the talent grid after a random upgrade: the raised talent's name, a large slot
// with its icon and new level, its upgrade text and, for talents that show values, the old and the new
// value. Its parts fly, scale and fade in on real time; then "tap to continue" glows and a tap anywhere
// or the back key closes it. It stays in the window for the window's life, shown by its canvas.
//
// Template fields: "appearingElements" ([{"element": path, "positionOffset": [x, y], "animDuration",
// "startScale", "animDelay"}], each element with a CanvasGroup), "title" (Text), "slotBackground",
// "slotIcon" (Images), "slotLevel", "description" (Texts), "arrow" (an Image), "oldValue", "newValue"
// (Texts), "backgroundCloseButton" (a Button), "clickToContinue" (Text), "glowPeriod",
// "afterWindowAnimDelay", "minAlpha", "maxAlpha". The element carries a Canvas and a CanvasGroup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
class TalentBase;
}  // namespace TW::RH::CoreLogic::Talents
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

class TalentsUpgradeView final : public Battle::UI::WindowManagement::Windows::ITalentsUpgradeView,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TalentsUpgradeView";
  struct AppearingElement {
    std::string element;
    TW::RH::Common::Vector2 positionOffset{0.0f};
    float animDuration = 0.3f;
    float startScale = 0.5f;
    float animDelay = 0.0f;
  };

  TalentsUpgradeView() = default;
  // A copy is initialized on its own.
  TalentsUpgradeView(const TalentsUpgradeView&) = default;
  TalentsUpgradeView& operator=(const TalentsUpgradeView&) = delete;
  ~TalentsUpgradeView() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TalentsUpgradeView>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void Initialize(const std::string& sprites,
                  const Battle::UI::WindowManagement::Windows::TalentsScreen& screen) override;
  void Show(CoreLogic::Talents::TalentType type, std::function<void()> completed) override;

  [[nodiscard]] bool IsShown() const;
  // True once the parts have come in and the pause after them has passed.
  [[nodiscard]] bool CanClose() const;
  void Close();

 private:
  void SetShown(bool shown) const;
  void SetTexts() const;
  void StartAppearance();
  void OnAppeared();

  std::vector<AppearingElement> appearingElements_;
  std::string title_ = "title";
  std::string slotBackground_ = "slot";
  std::string slotIcon_ = "slot/icon";
  std::string slotLevel_ = "slot/level";
  std::string description_ = "description";
  std::string arrow_ = "values/arrow";
  std::string oldValue_ = "values/old";
  std::string newValue_ = "values/new";
  std::string backgroundCloseButton_ = "background";
  std::string clickToContinue_ = "clickToContinue";
  float glowPeriod_ = 0.7f;
  float afterWindowAnimDelay_ = 0.4f;
  float minAlpha_ = 0.2f;
  float maxAlpha_ = 0.7f;

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Talents::TalentManager>> talentManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> icons_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<const Battle::UI::WindowManagement::Windows::TalentsScreen::SlotColorSettings*> colors_ =
      nullptr;
  std::function<void()> onClosedCallback_;
  Engine::Ui::Fresh<const CoreLogic::Talents::TalentBase*> talentData_ = nullptr;
  Engine::Ui::Fresh<int32_t> talentLevel_ = 0;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<Engine::Tween::Tween> glowingTween_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Talents
