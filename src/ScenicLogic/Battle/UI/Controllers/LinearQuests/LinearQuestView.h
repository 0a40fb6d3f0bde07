// The tracker's goal panel: the goal's icon (its icon key's sprite in the icon table; a key the table
// lacks leaves the icon as it was), its text in the current language (translated again when the
// language changes), and its progress bar when the goal shows one.
//   {"type": "LinearQuestView", "icon": "Icon", "iconsResources": "Settings/LinearQuestIcons",
//    "animatedSlider": "Slider", "descriptionText": "Description", "main": "", "iconContainer": "Icon",
//    "description": "Description", "slider": "Slider"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestViewBase.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Battle::UI::Controllers {
class AnimatedSlider;
}
namespace TW::RH::ScenicLogic::GameResources {
class IconsResources;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

class LinearQuestView final : public LinearQuestViewBase {
 public:
  static constexpr const char* kTypeName = "LinearQuestView";
  LinearQuestView() = default;
  LinearQuestView(const LinearQuestView&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LinearQuestView>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LinearQuestView>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  void Setup(const CoreLogic::LinearQuests::Data::LinearQuestData& quest) override;
  [[nodiscard]] AnimatedSlider* Slider() const;

 protected:
  [[nodiscard]] SequenceSteps ShowSteps() const override;
  [[nodiscard]] SequenceSteps HideSteps() const override;

 private:
  void Translate();

  std::string icon_ = "Icon";
  std::string iconsResources_;
  std::string animatedSlider_ = "Slider";
  std::string descriptionText_ = "Description";
  std::string main_;
  std::string iconContainer_ = "Icon";
  std::string description_ = "Description";
  std::string slider_ = "Slider";
  Engine::Ui::Fresh<std::string> descriptionKey_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::IconsResources>> icons_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<Connection> languageChanged_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
