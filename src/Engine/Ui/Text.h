// A label: text with a font (or the current language's font), size, colour, alignment, optional rich-text
// tags and auto-sizing that shrinks the font until the text fits the rect.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Ui/Graphic.h"

namespace TW::RH::Engine::Ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  static constexpr const char* kTypeName = "Text";
  Text() { SetPointerHits(false); }
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Text>(*this); }

  [[nodiscard]] const std::string& Value() const { return text_; }
  // Assigned in place, so a label rewritten each refresh keeps its storage.
  void SetValue(std::string_view text) { text_.assign(text); }
  // Empty means the current language's font.
  [[nodiscard]] const std::string& Font() const { return font_; }
  void SetFont(std::string_view font) { font_.assign(font); }
  [[nodiscard]] float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  [[nodiscard]] bool Bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }
  [[nodiscard]] HorizontalAlign HAlign() const { return hAlign_; }
  [[nodiscard]] VerticalAlign VAlign() const { return vAlign_; }
  void SetAlignment(HorizontalAlign h, VerticalAlign v) {
    hAlign_ = h;
    vAlign_ = v;
  }
  [[nodiscard]] bool RichText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }
  // With auto-size on, the drawn size is the largest in [min, max] (steps of 1) at which the text fits.
  [[nodiscard]] bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on, float minSize, float maxSize);
  [[nodiscard]] float AutoSizeMin() const { return autoMin_; }
  [[nodiscard]] float AutoSizeMax() const { return autoMax_; }
  // The sprite asset that untagged <sprite name=...> tags refer to.
  [[nodiscard]] const std::string& SpriteAsset() const { return spriteAsset_; }
  void SetSpriteAsset(std::string asset) { spriteAsset_ = std::move(asset); }

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Text>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 private:
  std::string text_;
  std::string font_;
  float fontSize_ = 24.0f;
  bool bold_ = false;
  HorizontalAlign hAlign_ = HorizontalAlign::Left;
  VerticalAlign vAlign_ = VerticalAlign::Top;
  bool richText_ = true;
  bool autoSize_ = false;
  float autoMin_ = 10.0f;
  float autoMax_ = 72.0f;
  std::string spriteAsset_;
};

}  // namespace TW::RH::Engine::Ui
