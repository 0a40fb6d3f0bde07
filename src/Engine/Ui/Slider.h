// A horizontal value slider: min, max, value (optionally whole numbers), normalised value, a value stream,
// and presses or drags along its rect that set the value. An optional fill child is stretched to the value.
#pragma once

#include <string>

#include "Engine/Ui/Button.h"

namespace TW::RH::Engine::Ui {

class Slider : public Selectable {
 public:
  static constexpr const char* kTypeName = "Slider";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Slider>(*this); }
  [[nodiscard]] bool WantsClick() const override { return false; }
  [[nodiscard]] bool WantsDrag() const override { return true; }

  [[nodiscard]] float MinValue() const { return min_; }
  [[nodiscard]] float MaxValue() const { return max_; }
  // Keeps the value inside the new range.
  void SetRange(float min, float max);
  [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  [[nodiscard]] float Value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); emits the stream when the value changes.
  void SetValue(float value);
  [[nodiscard]] float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  [[nodiscard]] Stream<float>& OnValueChanged() { return onValueChanged_; }
  // A child path whose right anchor follows the normalised value.
  void SetFillPath(std::string path) { fillPath_ = std::move(path); }

  bool OnPointerDown(PointerEvent& e) override;
  bool OnBeginDrag(PointerEvent&) override { return IsInteractable(); }
  bool OnDrag(PointerEvent& e) override;
  void Tick(float) override { UpdateFill(); }
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Slider>& JsonFields();
  void AfterJsonRead();

 private:
  void SetFromPointer(Common::Vector2 position);
  void UpdateFill();

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  std::string fillPath_;
  Stream<float> onValueChanged_;
};

}  // namespace TW::RH::Engine::Ui
