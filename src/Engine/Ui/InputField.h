// A one-line text entry. A primary press on it focuses it (any other primary press takes the focus away),
// and TypeText and EraseText hand typed text and the erase key to the focused field. Its text is shown by the
// Text on the element at "textComponent" (while focused with a caret after it), and the element at
// "placeholder" is shown while the text is empty.
//   {"type": "InputField", "textComponent": "text", "placeholder": "hint", "characterLimit": 200}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::Engine::Ui {

class UiSystem;

class InputField final : public Selectable {
 public:
  static constexpr const char* kTypeName = "InputField";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<InputField>(*this); }

  [[nodiscard]] const std::string& Value() const { return text_; }
  // Replaces the text, cut to the character limit; the value stream emits when it changes.
  void SetValue(std::string_view utf8);
  // Adds typed text at the end: control characters are dropped and the limit holds.
  void Append(std::string_view utf8);
  // Removes the last character (not the last byte).
  void EraseLast();
  // Characters (code points) allowed; 0 means no limit.
  [[nodiscard]] int32_t CharacterLimit() const { return characterLimit_; }
  [[nodiscard]] Stream<std::string>& OnValueChanged() { return onValueChanged_; }

  [[nodiscard]] bool IsFocused() const { return focused_; }

  // A press is taken here (the event system focuses the field on it).
  bool OnPointerClick(PointerEvent&) override { return true; }
  void Tick(float seconds) override;
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<InputField>& JsonFields();
  void AfterJsonRead();
  void Read(const nlohmann::json& fields) override;

 private:
  friend void FocusField(const std::vector<std::unique_ptr<Element>>& roots, InputField* field);
  void Changed();
  void Refresh();

  std::string text_;
  std::string textComponent_ = "text";
  std::string placeholder_;
  int32_t characterLimit_ = 0;
  bool focused_ = false;
  // What the label last showed, so a tick writes it only on a change.
  std::string shown_;
  bool shownFocused_ = false;
  bool refreshed_ = false;
  Stream<std::string> onValueChanged_;
};

// The focused field under `roots` (at most one), or none.
[[nodiscard]] InputField* FocusedField(const std::vector<std::unique_ptr<Element>>& roots);
// Makes `field` the one focused field under `roots`; none unfocuses them all. The event system calls it on
// every primary press.
void FocusField(const std::vector<std::unique_ptr<Element>>& roots, InputField* field);
// Typed text (UTF-8) and the erase key, for the focused field while it is active and interactable;
// nothing while the interface's input is blocked.
void TypeText(UiSystem& ui, std::string_view utf8);
void EraseText(UiSystem& ui);

}  // namespace TW::RH::Engine::Ui
