// Which font a label uses: its own, or the font of the current language. Font names are file stems
// ("DejaVuSans"); the window back-end finds the files.
#pragma once

#include <string>
#include <unordered_map>

namespace TW::RH::Engine::Ui {

class Fonts {
 public:
  void SetLanguageFont(const std::string& language, std::string font) {
    byLanguage_[language] = std::move(font);
  }
  void SetLanguage(std::string language) { language_ = std::move(language); }
  [[nodiscard]] const std::string& Language() const { return language_; }
  // The current language's font, or the default font when the language has none.
  [[nodiscard]] const std::string& CurrentFont() const;
  // `labelFont` when set, else the current language's font.
  [[nodiscard]] const std::string& Resolve(const std::string& labelFont) const {
    return labelFont.empty() ? CurrentFont() : labelFont;
  }

  static inline const std::string kDefaultFont = "DejaVuSans";

 private:
  std::unordered_map<std::string, std::string> byLanguage_;
  std::string language_ = "English";
};

inline const std::string& Fonts::CurrentFont() const {
  const auto it = byLanguage_.find(language_);
  return it == byLanguage_.end() ? kDefaultFont : it->second;
}

}  // namespace TW::RH::Engine::Ui
