/*
 * Turns a label into figures about its visible text. CountingSymbolsScenicText wraps a label,
 * fixes its path and localisation key when built, and reads the label's value on demand;
 * CountingSymbolsTextInfo takes one copy of that text and strips it in two passes, first tagged
 * fragments, then single tags. The length starts at that of the full text and falls with each tag
 * met, so it is never counted afresh from the stripped text. The wrapper must outlive the info
 * object, which still asks it for path and key.
 */
#include "ScenicLogic/Utility/CountingSymbolsText.h"

#include <regex>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Utility {

namespace {

// Lengths in 16-bit text units, as the interface's text counts them: one per code point, two above
// U+FFFF.
int Utf16Length(std::string_view utf8) {
  // Continuation bytes (binary 10xxxxxx) are skipped, so each lead byte counts once; a lead byte
  // from F0 up starts a four-byte sequence and adds the second unit. C3 A9 gives 1, F0 9F 98 80
  // gives 2.
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty `from` matches at every position, so the loop below would never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string FirstMatch(const std::string& text, const std::regex& pattern) {
  std::smatch match;
  return std::regex_search(text, match, pattern) ? match.str() : std::string();
}

}  // namespace

template <class T>
CountingSymbolsText<T>::CountingSymbolsText(const T& text) : _text(text) {
  const Engine::Ui::Element& element = text.Owner();
  if (const auto* localized = element.Get<Localization::UI::LocalizationText>();
      localized && !localized->Key().empty())
    _localizationKey = localized->Key();
  // Walks upwards and puts each name in front: "Label", then "Panel->Label", then
  // "Root->Panel->Label".
  for (const Engine::Ui::Element* e = &element; e != nullptr; e = e->Parent())
    _path = e->Name() + (_path.empty() ? "" : "->" + _path);
}

// The constructor template is defined in this source file, so other files can link only against
// the instantiation made here.
template class CountingSymbolsText<Engine::Ui::Text>;

std::string CountingSymbolsScenicText::Text() const {
  return _text.Value();
}

CountingSymbolsTextInfo::CountingSymbolsTextInfo(const IText& text)
    : _text(text), fullText_(text.Text()), text_(fullText_), textLength_(Utf16Length(fullText_)) {
  // Static, so the patterns are compiled once, at the first construction, and shared by later
  // ones.
  static const std::regex full(htmlFullPattern);
  static const std::regex left(htmlLeftPattern);
  static const std::regex right(htmlRightPattern);
  static const std::regex simple(htmlSimplePattern);

  // Fragments are found on the text as given; each one's tags are taken out wherever it occurs.
  for (std::sregex_iterator it(fullText_.begin(), fullText_.end(), full), end; it != end; ++it) {
    const std::string fragment = it->str();
    richTexts_.push_back(fragment);
    const std::string opening = FirstMatch(fragment, left);
    // In "<b><i>" the second tag is no closing one: this stays empty, only "<b>" goes, and "<i>"
    // is left to the second pass.
    const std::string closing = FirstMatch(fragment, right);
    const std::string inner =
        fragment.substr(opening.size(), fragment.size() - opening.size() - closing.size());
    ReplaceAll(text_, fragment, inner);
    // Taken off once per match, not per replacement: a repeated fragment is met again in the
    // unchanged full text, though its copies are already replaced.
    textLength_ -= Utf16Length(opening) + Utf16Length(closing);
  }
  // The tags left (one without its pair, a sprite) are found on what the fragments left.
  const std::string rest = text_;
  // Iterates over a copy because the loop edits `text_`, which would invalidate the iterator.
  // "<b>Hi</b> <sprite=1>" has 20 units: the first pass takes 7, this one takes 10 and gives 1
  // back for the sprite, leaving 4.
  for (std::sregex_iterator it(rest.begin(), rest.end(), simple), end; it != end; ++it) {
    const std::string tag = it->str();
    richTexts_.push_back(tag);
    ReplaceAll(text_, tag, "");
    textLength_ -= Utf16Length(tag);
    std::string lower = tag;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("sprite") != std::string::npos) textLength_ += 1;
  }
}

int CountingSymbolsTextInfo::FullTextLength() const {
  return Utf16Length(fullText_);
}

std::string CountingSymbolsTextInfo::GetJoinRichText() const {
  std::string joined;
  for (size_t i = 0; i < richTexts_.size(); ++i) joined += (i > 0 ? ";" : "") + richTexts_[i];
  return joined;
}

std::array<std::string, 4> CountingSymbolsTextInfo::RowData() const {
  return {LocalizationKey(), Path(), std::to_string(textLength_), FullText()};
}

}  // namespace TW::RH::ScenicLogic::Utility
