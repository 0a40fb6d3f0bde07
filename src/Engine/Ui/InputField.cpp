/*
 * Filters and stores typed text, mirrors it into a label and placeholder, and finds which field
 * has the focus. Typed text and the erase key reach a field through TypingTarget, which gives
 * nothing while input is blocked or the field is inactive or not interactable. Edits then pass
 * through Changed, which redraws and emits; focus changes only set a flag, and the next Tick
 * redraws.
 */
#include "Engine/Ui/InputField.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Common/Utf8.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::Engine::Ui {

namespace {

// The code points of `utf8`, at most `room` of them, without control characters and without broken or
// ill-formed sequences.
std::string Clean(std::string_view utf8, size_t room) {
  std::string out;
  size_t points = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = Common::Utf8::SequenceLength(utf8, i);
    if (length == 0) {
      ++i;  // a byte that starts no sequence
      continue;
    }
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Control characters are skipped before the room test, so they use none of the limit: with
    // room for 2, "a", a tab and "b" still give "ab".
    if (!(length == 1 && (lead < 0x20 || lead == 0x7F))) {
      if (points == room) break;
      out.append(utf8.substr(i, length));
      ++points;
    }
    i += length;
  }
  return out;
}

}  // namespace

void InputField::SetValue(std::string_view utf8) {
  std::string text = Clean(utf8, characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : SIZE_MAX);
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void InputField::Append(std::string_view utf8) {
  size_t room = SIZE_MAX;
  if (characterLimit_ > 0) {
    const size_t used = Common::Utf8::CodePoints(text_);
    // The comparison comes first because the subtraction is unsigned: text already over the limit
    // would otherwise wrap round to a huge room.
    room = used >= static_cast<size_t>(characterLimit_) ? 0 : static_cast<size_t>(characterLimit_) - used;
  }
  const std::string added = Clean(utf8, room);
  if (added.empty()) return;
  text_ += added;
  Changed();
}

void InputField::EraseLast() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a two-byte "é" goes as a whole.
  size_t end = text_.size() - 1;
  while (end > 0 && Common::Utf8::IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.erase(end);
  Changed();
}

// The label is refreshed before the stream emits, so subscribers run with the label already
// showing the new text.
void InputField::Changed() {
  Refresh();
  onValueChanged_.Emit(text_);
}

void InputField::Tick(float /*seconds*/) {
  // Catches what changes without a Refresh of its own: the focus flag set by FocusField and the
  // text set by Read.
  if (!refreshed_ || shown_ != text_ || shownFocused_ != focused_) Refresh();
}

void InputField::Refresh() {
  refreshed_ = true;
  shown_ = text_;
  shownFocused_ = focused_;
  if (Element* label = textComponent_.empty() ? nullptr : Owner().Find(textComponent_))
    if (auto* text = label->Get<Text>()) text->SetValue(focused_ ? text_ + "|" : text_);
  if (Element* hint = placeholder_.empty() ? nullptr : Owner().Find(placeholder_))
    hint->SetActive(text_.empty() && !focused_);
}

void InputField::AfterJsonRead() {
  characterLimit_ = std::max(0, characterLimit_);
}

void InputField::Read(const nlohmann::json& fields) {
  // The owner may not be there yet: the label follows at the first tick.
  if (const auto it = fields.find("text"); it != fields.end() && it->is_string())
    text_ =
        Clean(it->get<std::string>(), characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : SIZE_MAX);
}

namespace {

template <class F>
void EachField(const Element& element, const F& visit) {
  if (auto* field = element.Get<InputField>()) visit(*field);
  for (const auto& child : element.Children()) EachField(*child, visit);
}

InputField* TypingTarget(UiSystem& ui) {
  if (ui.Events().IsBlocked()) return nullptr;
  InputField* field = FocusedField(ui.Roots());
  return field != nullptr && field->Owner().ActiveInHierarchy() && field->IsInteractable() ? field : nullptr;
}

}  // namespace

InputField* FocusedField(const std::vector<std::unique_ptr<Element>>& roots) {
  InputField* focused = nullptr;
  for (const auto& root : roots)
    EachField(*root, [&](InputField& field) {
      // The first focused field in tree order wins.
      if (field.IsFocused() && focused == nullptr) focused = &field;
    });
  return focused;
}

void FocusField(const std::vector<std::unique_ptr<Element>>& roots, InputField* field) {
  // One pass both sets and clears the flag. A null field equals no address, so it clears them all.
  for (const auto& root : roots) EachField(*root, [&](InputField& each) { each.focused_ = &each == field; });
}

void TypeText(UiSystem& ui, std::string_view utf8) {
  if (InputField* field = TypingTarget(ui)) field->Append(utf8);
}

void EraseText(UiSystem& ui) {
  if (InputField* field = TypingTarget(ui)) field->EraseLast();
}

}  // namespace TW::RH::Engine::Ui
