// One button of the quality popup: labelled with its level's key, highlighted while its level is the
// saved one, and selecting its level when pressed.
//   {"type": "QualitySelectButton", "button": "", "buttonImage": "", "buttonText": "label",
//    "spriteIfHighlighted": "UI/button_on", "textColorIfHighlighted": "#FFFFFFFF",
//    "spriteIfUnHighlighted": "UI/button_off", "textColorIfUnHighlighted": "#C8C8C8FF"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Quality/QualitySetting.h"

namespace TW::RH::ScenicLogic::Quality {
class QualityManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow {

class QualitySelectButton final : public Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "QualitySelectButton";
  QualitySelectButton() = default;
  // A copy is set up on its own.
  QualitySelectButton(const QualitySelectButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<QualitySelectButton>(*this);
  }

  void Setup(std::shared_ptr<Quality::QualityManager> qualityManager, Quality::QualitySetting setting);
  [[nodiscard]] Quality::QualitySetting Setting() const { return qualitySetting_; }

  [[nodiscard]] bool IsHighlighted() const { return isHighlighted_; }
  void SetIsHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    ActualizeAppearance();
  }
  void ActualizeAppearance();

  void OnButtonPressed();
  void OnQualityChanged(Quality::QualitySetting setting);

  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<QualitySelectButton>& JsonFields();

 private:
  std::string button_;
  std::string buttonImage_;
  std::string buttonText_;
  std::string spriteIfHighlighted_;
  Engine::Ui::Color textColorIfHighlighted_ = Engine::Ui::kWhite;
  std::string spriteIfUnHighlighted_;
  Engine::Ui::Color textColorIfUnHighlighted_ = Engine::Ui::kWhite;

  Engine::Ui::Fresh<std::shared_ptr<Quality::QualityManager>> qualityManager_;
  Engine::Ui::Fresh<Quality::QualitySetting> qualitySetting_ = Quality::QualitySetting::Low;
  Engine::Ui::Fresh<bool> isHighlighted_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Connection> qualityChanged_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow
