// The popup listing the graphics quality levels the engine offers, one QualitySelectButton each (copies
// of the template's button under the container), the saved one highlighted. The back key and the close
// button hide it while it is shown.
//   {"type": "QualitySelectWindow", "buttonTemplate": "Panel/buttonTemplate",
//    "buttonsContainer": "Panel/buttons", "closeButton": "Panel/closeButton"}
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Quality/QualitySetting.h"

namespace TW::RH::ScenicLogic::Quality {
class QualityManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow {

class QualitySelectWindow final : public PopUpWindow {
 public:
  static constexpr const char* kTypeName = "QualitySelectWindow";
  QualitySelectWindow() = default;
  QualitySelectWindow(const QualitySelectWindow&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<QualitySelectWindow>(*this);
  }

  void OnCloseButtonPressed();
  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<QualitySelectWindow>& JsonFields();

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Init, CreateButtons, then the popup is deactivated.
  void OnCreated() override;
  // One frame, then the popup's element is activated (deactivated when hiding).
  Engine::Tasks::Task<> ProcessShowAsync() override;
  Engine::Tasks::Task<> ProcessHideAsync() override;
  void OnClickBackButton() override;

 private:
  void Init();
  void CreateButtons();
  void CreateButtonForLanguage(Quality::QualitySetting setting);
  [[nodiscard]] bool CanSpawnNewButton() const;

  std::string buttonTemplate_;
  std::string buttonsContainer_;
  std::string closeButton_;
  Engine::Ui::Fresh<std::shared_ptr<Quality::QualityManager>> qualityManager_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow
