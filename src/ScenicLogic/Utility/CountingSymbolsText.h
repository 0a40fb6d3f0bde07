// How many characters of an interface text a player sees once its rich-text markup is gone: the text
// without tags, its length in 16-bit text units (an inline sprite counts as one character) and every
// tagged fragment and tag removed. For tools that check translations against the space of their labels.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace TW::RH::Engine::Ui {
class Text;
}

namespace TW::RH::ScenicLogic::Utility {

class IText {
 public:
  virtual ~IText() = default;
  [[nodiscard]] virtual const std::string& Path() const = 0;
  [[nodiscard]] virtual const std::string& LocalizationKey() const = 0;
  [[nodiscard]] virtual std::string Text() const = 0;
};

// A text component with the key of the localised-text component beside it (empty without one or
// without a key) and the names of its element and every ancestor, topmost first, joined by "->".
template <class T>
class CountingSymbolsText : public IText {
 public:
  explicit CountingSymbolsText(const T& text);

  [[nodiscard]] const std::string& Path() const override { return _path; }
  [[nodiscard]] const std::string& LocalizationKey() const override { return _localizationKey; }
  [[nodiscard]] std::string Text() const override { return {}; }

 protected:
  const T& _text;

 private:
  std::string _path;
  std::string _localizationKey;
};

// Over the interface's label; its text is the label's.
class CountingSymbolsScenicText final : public CountingSymbolsText<Engine::Ui::Text> {
 public:
  using CountingSymbolsText::CountingSymbolsText;
  [[nodiscard]] std::string Text() const override;
};

class CountingSymbolsTextInfo {
 public:
  static constexpr const char* htmlFullPattern = "<[^>]*>(.*?)<[^>]*>";
  static constexpr const char* htmlLeftPattern = "<[^>]*>";
  static constexpr const char* htmlRightPattern = R"(<\s*/\s*[^>]*>)";
  static constexpr const char* htmlSimplePattern = "<[^>]*>";

  // Measures the text now.
  explicit CountingSymbolsTextInfo(const IText& text);

  // The text without markup.
  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] int TextLength() const { return textLength_; }
  // Every tagged fragment and every tag removed, in the order found.
  [[nodiscard]] const std::vector<std::string>& RichTexts() const { return richTexts_; }
  [[nodiscard]] const std::string& Path() const { return _text.Path(); }
  [[nodiscard]] const std::string& LocalizationKey() const { return _text.LocalizationKey(); }
  [[nodiscard]] const std::string& FullText() const { return fullText_; }
  [[nodiscard]] int FullTextLength() const;

  [[nodiscard]] std::string GetJoinRichText() const;
  // Key, path, visible length in decimal, full text.
  [[nodiscard]] std::array<std::string, 4> RowData() const;

 private:
  const IText& _text;
  std::string fullText_;
  std::string text_;
  int textLength_ = 0;
  std::vector<std::string> richTexts_;
};

}  // namespace TW::RH::ScenicLogic::Utility
