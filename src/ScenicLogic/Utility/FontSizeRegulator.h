// Gives a group of auto-sized texts one common font size: the smallest that the automatic sizing
// picks for any of them, computed once after each enabling.
#pragma once

#include <vector>

#include "Engine/Component.h"

namespace TW::RH::Engine::Ui {
class IFontMetrics;
class Text;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Utility {

class FontSizeRegulator : public Engine::Component {
 public:
  // `metrics` measures the texts as the interface draws them; it must outlive the component.
  explicit FontSizeRegulator(Engine::Ui::IFontMetrics& metrics) : metrics_(metrics) {}

  // Set by the authors; each text must sit on an element and outlive the component.
  std::vector<Engine::Ui::Text*> texts;
  // Upper limit of every text's automatic size.
  float maxSize = 999.0f;

  void OnEnable() override;
  void Update() override;

 private:
  Engine::Ui::IFontMetrics& metrics_;
  bool hasChanged_ = false;
};

}  // namespace TW::RH::ScenicLogic::Utility
