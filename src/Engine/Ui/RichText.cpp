/*
 * Turns marked-up text into styled runs in one left-to-right scan. ParseRichText pairs each '<'
 * with the next '>', ParseTag splits the body between them, and Parser::Apply either accepts the
 * tag or refuses it and changes nothing. An accepted tag first flushes the literal text waiting
 * before it, so that text keeps the old style. Refused tags stay in the waiting text, and the
 * final AddText writes out whatever remains.
 */
#include "Engine/Ui/RichText.h"

#include <cctype>
#include <charconv>
#include <map>

namespace TW::RH::Engine::Ui {

namespace {

struct Tag {
  std::string name;  // lower case, with a leading '/' for a closing tag
  // Set when '=' directly follows the name; "color=" gives an empty string here, while "color"
  // leaves it unset.
  std::optional<std::string> value;
  std::map<std::string, std::string> attributes;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Reads a value that is either "quoted" or runs up to the next space. Returns nullopt on a missing quote.
std::optional<std::string> ReadValue(std::string_view& s) {
  if (s.empty()) return std::string{};
  if (s.front() == '"' || s.front() == '\'') {
    const char quote = s.front();
    const size_t end = s.find(quote, 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string value(s.substr(1, end - 1));
    // Drops the closing quote too, so the caller goes on with whatever follows the value.
    s.remove_prefix(end + 1);
    return value;
  }
  size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string value(s.substr(0, end));
  s.remove_prefix(end);
  return value;
}

std::optional<Tag> ParseTag(std::string_view body) {
  // "a < b" is a comparison, not a tag: a tag name follows '<' directly.
  if (body.empty() || std::isspace(static_cast<unsigned char>(body.front()))) return std::nullopt;
  body = Trim(body);
  Tag tag;
  size_t nameEnd = 0;
  while (nameEnd < body.size() && body[nameEnd] != '=' &&
         !std::isspace(static_cast<unsigned char>(body[nameEnd])))
    ++nameEnd;
  tag.name = Lower(body.substr(0, nameEnd));
  body.remove_prefix(nameEnd);
  if (!body.empty() && body.front() == '=') {
    body.remove_prefix(1);
    auto value = ReadValue(body);
    if (!value) return std::nullopt;
    tag.value = std::move(*value);
  }
  while (true) {
    body = Trim(body);
    if (body.empty()) break;
    const size_t eq = body.find('=');
    // A word without '=' refuses the whole tag, so "<b x>" stays literal.
    if (eq == std::string_view::npos) return std::nullopt;
    std::string key = Lower(Trim(body.substr(0, eq)));
    body.remove_prefix(eq + 1);
    body = Trim(body);
    auto value = ReadValue(body);
    if (!value || key.empty()) return std::nullopt;
    // A repeated attribute keeps its last value.
    tag.attributes[key] = std::move(*value);
  }
  return tag;
}

// Percentages are relative to the size in force at the tag: "150%" inside size 24 gives 36. The
// number must use up the whole string, so "24px" is refused, as are zero and negative sizes.
std::optional<float> ParseSize(const std::string& value, float current) {
  std::string_view digits = value;
  const bool percent = !digits.empty() && digits.back() == '%';
  if (percent) digits.remove_suffix(1);
  float number = 0.0f;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size() || number <= 0.0f) return std::nullopt;
  return percent ? current * number / 100.0f : number;
}

bool IsIndex(const std::string& value) {
  if (value.empty()) return false;
  for (char c : value)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Keeps the style in force at the back of styles_, which starts with the base style and is never
// empty. The depth vectors hold, for each field, the values to return to when its tags close.
class Parser {
 public:
  explicit Parser(const TextStyle& base) { styles_.push_back(base); }

  // Applies a tag after adding the literal text `before` it in the old style; false (and nothing added)
  // when the tag is not one we know, so it stays literal text.
  bool Apply(const Tag& tag, std::string_view before) {
    const TextStyle top = styles_.back();
    if (tag.name == "color" && tag.value) {
      // The value is parsed before any text is added, because a refused tag must leave the runs
      // untouched.
      const auto color = ParseColor(*tag.value);
      if (!color) return false;
      AddText(before);
      Push(top, &TextStyle::color, *color, colorDepth_);
      return true;
    }
    if (tag.name == "size" && tag.value) {
      const auto size = ParseSize(*tag.value, top.size);
      if (!size) return false;
      AddText(before);
      Push(top, &TextStyle::size, *size, sizeDepth_);
      return true;
    }
    if (tag.name == "b" && !tag.value && tag.attributes.empty()) {
      AddText(before);
      Push(top, &TextStyle::bold, true, boldDepth_);
      return true;
    }
    if (tag.name == "/color") return Pop(&TextStyle::color, colorDepth_, before);
    if (tag.name == "/size") return Pop(&TextStyle::size, sizeDepth_, before);
    if (tag.name == "/b") return Pop(&TextStyle::bold, boldDepth_, before);
    if (tag.name == "sprite") return AddSprite(tag, before);
    return false;
  }

  void AddText(std::string_view text) {
    if (text.empty()) return;
    const TextStyle& style = styles_.back();
    // Text joins the last run when the style is unchanged, so "a<b></b>b" gives one run. A sprite
    // run never takes text, even in the same style.
    if (!runs_.empty() && !runs_.back().sprite && runs_.back().color == style.color &&
        runs_.back().size == style.size && runs_.back().bold == style.bold) {
      runs_.back().text += text;
      return;
    }
    runs_.push_back(
        {.text = std::string(text), .color = style.color, .size = style.size, .bold = style.bold});
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  // Each style field has its own stack depth so that closing tags may interleave.
  template <class T>
  void Push(const TextStyle& top, T TextStyle::*field, T value, std::vector<T>& saved) {
    saved.push_back(top.*field);
    TextStyle next = top;
    next.*field = value;
    styles_.push_back(next);
  }

  template <class T>
  bool Pop(T TextStyle::*field, std::vector<T>& saved, std::string_view before) {
    // A closing tag with nothing open for its field is refused and stays visible as text.
    if (saved.empty()) return false;
    AddText(before);
    // Restores one field on top of the current style and pushes the result instead of popping
    // styles_. With a white base, "<color=red><b></color>" leaves white and bold: the colour goes
    // back while the bold opened later stays.
    TextStyle next = styles_.back();
    next.*field = saved.back();
    saved.pop_back();
    styles_.push_back(next);
    return true;
  }

  bool AddSprite(const Tag& tag, std::string_view before) {
    InlineSprite sprite;
    const auto name = tag.attributes.find("name");
    // With a name attribute, the tag's own value is the asset. Without one the value must be all
    // digits, so "<sprite=3>" gives name "3" and an empty asset, and "<sprite=Gold>" is refused.
    if (name != tag.attributes.end()) {
      sprite.name = name->second;
      sprite.asset = tag.value.value_or("");
    } else if (tag.value && IsIndex(*tag.value)) {
      sprite.name = *tag.value;
    } else {
      return false;
    }
    AddText(before);
    const TextStyle& style = styles_.back();
    // The sprite run carries the current style as well, so its size and colour follow the
    // surrounding tags.
    runs_.push_back({.color = style.color, .size = style.size, .bold = style.bold, .sprite = sprite});
    return true;
  }

  std::vector<TextStyle> styles_;
  std::vector<Color> colorDepth_;
  std::vector<float> sizeDepth_;
  std::vector<bool> boldDepth_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  Parser parser(base);
  size_t literalStart = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const size_t close = text.find('>', i + 1);
    // With no '>' left no further tag can close, so the rest is literal.
    if (close == std::string_view::npos) break;
    const auto tag = ParseTag(text.substr(i + 1, close - i - 1));
    if (!tag) {
      // Steps over just the '<', not to the '>', since a real tag may begin in between: in "a < b
      // <b>" the first '<' is refused and the second still opens bold. literalStart stays put, so
      // the skipped characters are kept.
      ++i;
      continue;
    }
    if (!parser.Apply(*tag, text.substr(literalStart, i - literalStart))) {
      ++i;
      continue;
    }
    i = close + 1;
    literalStart = i;
  }
  parser.AddText(text.substr(literalStart));
  return parser.Take();
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // The default style will do because whether a tag is recognised does not depend on the base
  // style.
  for (const auto& run : ParseRichText(text, TextStyle{})) out += run.text;
  return out;
}

}  // namespace TW::RH::Engine::Ui
