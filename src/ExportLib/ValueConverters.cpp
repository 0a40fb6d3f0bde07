#include "ExportLib/ValueConverters.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include "Common/Json/JsonRead.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

namespace TW::RH::ExportLib {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool Contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

std::string Without(std::string_view text, std::string_view removed) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (removed.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view KindName(const FieldType& type) {
  switch (type.kind) {
    case FieldType::Kind::List:
      return "a list";
    case FieldType::Kind::Map:
      return "a map";
    case FieldType::Kind::Enum:
      return "an enumeration";
    default:
      return type.code;
  }
}

ConversionError CannotChange(std::string_view text, const FieldType& type) {
  return ConversionError(fmt::format("\"{}\" cannot be changed to {}", text, KindName(type)));
}

nlohmann::json CheckedInteger(bool negative, uint64_t magnitude, std::string_view text,
                              const FieldType& type) {
  if (negative) {
    if (magnitude > static_cast<uint64_t>(-(type.min + 1)) + 1)
      throw ConversionError(fmt::format("{} is out of the range of {}", text, type.code));
    return magnitude == 0 ? int64_t{0} : static_cast<int64_t>(0 - magnitude);
  }
  if (magnitude > type.max)
    throw ConversionError(fmt::format("{} is out of the range of {}", text, type.code));
  if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return magnitude;
  return static_cast<int64_t>(magnitude);
}

// An integer as Int32.Parse reads it: blanks around, a leading sign, digits.
nlohmann::json ParseInteger(std::string_view original, const FieldType& type) {
  std::string_view text = Trim(original);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (text.empty() || end != text.data() + text.size() || text.front() == '+' || text.front() == '-') {
    if (error == std::errc::result_out_of_range)
      throw ConversionError(fmt::format("{} is out of the range of {}", original, type.code));
    throw ConversionError(fmt::format("\"{}\" is not a whole number", original));
  }
  if (error == std::errc::result_out_of_range)
    throw ConversionError(fmt::format("{} is out of the range of {}", original, type.code));
  return CheckedInteger(negative, magnitude, original, type);
}

// A number with the invariant culture: blanks around, a leading sign, digits, a fraction after "." or ","
// and (when allowed) an exponent. A "," is a decimal comma, never a thousands separator: a workbook
// written with a decimal comma ("-0,5") keeps its value, and a text with more separators is no number.
// Fails past the type's range.
double ParseReal(std::string_view original, bool single, bool allowExponent) {
  const std::string_view text = Trim(original);
  std::string clean;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    clean += text[i];
    ++digits;
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    clean += '.';
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      clean += text[i];
      ++digits;
    }
  }
  if (digits > 0 && allowExponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean += text[i++];
    size_t exponentDigits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++exponentDigits)
      clean += text[i];
    if (exponentDigits == 0) digits = 0;
  }
  if (digits == 0 || i != text.size()) throw ConversionError(fmt::format("\"{}\" is not a number", original));
  const char* first = clean.data();
  const char* last = clean.data() + clean.size();
  if (single) {
    float value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
      throw ConversionError(fmt::format("{} is out of the range of Single", original));
    if (error != std::errc() || end != last)
      throw ConversionError(fmt::format("\"{}\" is not a number", original));
    return value;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    throw ConversionError(fmt::format("{} is out of the range of Double", original));
  if (error != std::errc() || end != last)
    throw ConversionError(fmt::format("\"{}\" is not a number", original));
  return value;
}

nlohmann::json RealValue(double value, const FieldType& type) {
  if (type.single) return static_cast<double>(static_cast<float>(value));
  return value;
}

// A double to an integer type as Convert.ToInt32 does: rounded half to even, failing out of range.
nlohmann::json IntegerFromDouble(double number, const FieldType& type, std::string_view text) {
  const double rounded = std::nearbyint(number);
  if (!std::isfinite(rounded) || rounded < static_cast<double>(type.min) ||
      rounded >= 18446744073709551616.0 || (rounded >= 0 && static_cast<uint64_t>(rounded) > type.max))
    throw ConversionError(fmt::format("{} is out of the range of {}", text, type.code));
  if (rounded < 0) return static_cast<int64_t>(rounded);
  return CheckedInteger(false, static_cast<uint64_t>(rounded), text, type);
}

// A map's key or value: an enumeration by member name, anything else changed with the invariant culture.
nlohmann::json ChangeMapPart(std::string_view text, const FieldType& type) {
  if (type.kind == FieldType::Kind::Enum) {
    if (const auto* member = type.MemberNamed(text)) return member->value;
    throw ConversionError(fmt::format("\"{}\" is no member of the enumeration", text));
  }
  return ChangeText(text, type);
}

// The holder fields through which list elements and map entries pass: of no type of their own, so an
// element comes out as a text (normalised when it looks like a number).
const SheetField& Proxy(std::string_view name) {
  static const SheetField obj{.name = "obj",
                              .columnNames = {},
                              .type = {},
                              .defaultIfEmpty = {},
                              .newIfEmpty = false,
                              .range = {},
                              .level = 0,
                              .set = {},
                              .get = {}};
  static const SheetField key{.name = "key",
                              .columnNames = {},
                              .type = {},
                              .defaultIfEmpty = {},
                              .newIfEmpty = false,
                              .range = {},
                              .level = 0,
                              .set = {},
                              .get = {}};
  static const SheetField value{.name = "value",
                                .columnNames = {},
                                .type = {},
                                .defaultIfEmpty = {},
                                .newIfEmpty = false,
                                .range = {},
                                .level = 0,
                                .set = {},
                                .get = {}};
  return name == "key" ? key : name == "value" ? value : obj;
}

std::string ElementText(const CompositeConverter& elements, std::string_view piece, const SheetField& proxy) {
  const CellValue cell = CellValue::Text(std::string(piece));
  const auto converted = elements.Convert(cell, proxy);
  if (!converted || !converted->is_string())
    throw ConversionError(fmt::format("the element \"{}\" cannot be read", piece));
  return converted->get<std::string>();
}

}  // namespace

nlohmann::json ChangeText(std::string_view text, const FieldType& type) {
  switch (type.kind) {
    case FieldType::Kind::Text:
    case FieldType::Kind::Object:
      return std::string(text);
    case FieldType::Kind::Bool: {
      const auto word = Trim(text);
      if (Common::Json::EqualsIgnoreCase(word, "true")) return true;
      if (Common::Json::EqualsIgnoreCase(word, "false")) return false;
      throw ConversionError(fmt::format("\"{}\" is neither true nor false", text));
    }
    case FieldType::Kind::Integer:
      return ParseInteger(text, type);
    case FieldType::Kind::Float:
      return RealValue(ParseReal(text, type.single, true), type);
    default:
      throw CannotChange(text, type);
  }
}

nlohmann::json ChangeCell(const CellValue& value, const FieldType& type) {
  switch (value.kind) {
    case CellValue::Kind::Empty:
    case CellValue::Kind::Text:
      return ChangeText(value.text, type);
    case CellValue::Kind::Date:
      if (type.kind == FieldType::Kind::Text || type.kind == FieldType::Kind::Object) return value.text;
      throw CannotChange(value.text, type);
    case CellValue::Kind::Number:
      switch (type.kind) {
        case FieldType::Kind::Text:
        case FieldType::Kind::Object:
          return value.AsText();
        case FieldType::Kind::Bool:
          return value.number != 0.0;
        case FieldType::Kind::Integer:
          return IntegerFromDouble(value.number, type, value.AsText());
        case FieldType::Kind::Float:
          if (type.single && std::isfinite(value.number) &&
              std::fabs(value.number) > static_cast<double>(std::numeric_limits<float>::max()))
            throw ConversionError(fmt::format("{} is out of the range of Single", value.AsText()));
          return RealValue(value.number, type);
        default:
          throw CannotChange(value.AsText(), type);
      }
    case CellValue::Kind::Bool:
      switch (type.kind) {
        case FieldType::Kind::Text:
        case FieldType::Kind::Object:
          return std::string(value.boolean ? "True" : "False");
        case FieldType::Kind::Bool:
          return value.boolean;
        case FieldType::Kind::Integer:
          return int64_t{value.boolean ? 1 : 0};
        case FieldType::Kind::Float:
          return value.boolean ? 1.0 : 0.0;
        default:
          throw CannotChange(value.AsText(), type);
      }
  }
  throw CannotChange(value.AsText(), type);
}

// ---- composite -----------------------------------------------------------------------------------

bool CompositeConverter::CanConvert(const CellValue& value, const SheetField& field) const {
  for (const auto& converter : converters_) {
    if (converter->CanConvert(value, field)) return true;
  }
  return false;
}

std::optional<nlohmann::json> CompositeConverter::Convert(const CellValue& value,
                                                          const SheetField& field) const {
  for (const auto& converter : converters_) {
    if (converter->CanConvert(value, field)) return converter->Convert(value, field);
  }
  return std::nullopt;
}

// ---- maps and lists ------------------------------------------------------------------------------

bool DictionaryConverter::CanConvert(const CellValue& value, const SheetField& field) const {
  if (field.type.kind != FieldType::Kind::Map) return false;
  const std::string text = value.AsText();
  return (Contains(text, '{') && Contains(text, '}') && Contains(text, ':')) || text == "{}";
}

std::optional<nlohmann::json> DictionaryConverter::Convert(const CellValue& value,
                                                           const SheetField& field) const {
  const std::string text = value.AsText();
  nlohmann::json map = nlohmann::json::array();
  if (text == "{}") return map;
  const std::string entries = Without(text, "{}");
  for (const auto part : Split(entries, ';')) {
    const auto pieces = Split(part, ':');
    if (pieces.size() < 2)
      throw ConversionError(fmt::format("the map entry \"{}\" of field {} has no \":\"", part, field.name));
    const std::string keyText = ElementText(*elements_, Trim(pieces[0]), Proxy("key"));
    const std::string valueText = ElementText(*elements_, Trim(pieces[1]), Proxy("value"));
    nlohmann::json key = ChangeMapPart(keyText, *field.type.element);
    for (const auto& entry : map) {
      if (entry[0] == key) throw ConversionError("already contains key:" + keyText);
    }
    map.push_back(nlohmann::json::array({std::move(key), ChangeMapPart(valueText, *field.type.value)}));
  }
  return map;
}

bool ArrayConverter::CanConvert(const CellValue& value, const SheetField&) const {
  const std::string text = value.AsText();
  return Contains(text, '[') && Contains(text, ']');
}

std::optional<nlohmann::json> ArrayConverter::Convert(const CellValue& value, const SheetField& field) const {
  if (value.kind != CellValue::Kind::Text)
    throw ConversionError(fmt::format("the list cell of field {} is not a text", field.name));
  if (field.type.kind != FieldType::Kind::List)
    throw ConversionError(
        fmt::format("the cell \"{}\" holds a list, but field {} is no list", value.text, field.name));
  nlohmann::json list = nlohmann::json::array();
  if (value.text == "[]") return list;
  const std::string elements = Without(value.text, "[]");
  for (const auto piece : Split(elements, ';')) {
    list.push_back(ChangeText(ElementText(*elements_, piece, Proxy("obj")), *field.type.element));
  }
  return list;
}

// ---- scalars -------------------------------------------------------------------------------------

bool BoolConverter::CanConvert(const CellValue&, const SheetField& field) const {
  return field.type.kind == FieldType::Kind::Bool;
}

std::optional<nlohmann::json> BoolConverter::Convert(const CellValue& value, const SheetField& field) const {
  if (value.kind == CellValue::Kind::Empty)
    throw ConversionError("Bool type can't be null for field " + std::string(field.name));
  if (value.kind == CellValue::Kind::Number) return value.number == 1.0;
  return ParseReal(value.AsText(), false, false) == 1.0;
}

bool DigitsConverter::CanConvert(const CellValue& value, const SheetField&) const {
  std::string digits = Without(value.AsText(), ".,  ");
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.erase(0, 1);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<nlohmann::json> DigitsConverter::Convert(const CellValue& value,
                                                       const SheetField& field) const {
  std::string text = Without(value.AsText(), " ");
  std::replace(text.begin(), text.end(), ',', '.');
  return ChangeText(text, field.type);
}

bool EnumConverter::CanConvert(const CellValue&, const SheetField& field) const {
  return field.type.kind == FieldType::Kind::Enum;
}

std::optional<nlohmann::json> EnumConverter::Convert(const CellValue& value, const SheetField& field) const {
  const std::string text = value.AsText();
  if (const auto* member = field.type.MemberNamed(Trim(text))) return member->value;
  throw ConversionError(fmt::format("\"{}\" is no member of the enumeration of field {}", text, field.name));
}

bool DefaultTypeConverter::CanConvert(const CellValue& value, const SheetField&) const {
  const std::string text = value.AsText();
  return !Contains(text, '[') && !Contains(text, ']');
}

std::optional<nlohmann::json> DefaultTypeConverter::Convert(const CellValue& value,
                                                            const SheetField& field) const {
  return ChangeCell(value, field.type);
}

std::shared_ptr<const CompositeConverter> MakeExporterConverter() {
  const auto boolean = std::make_shared<const BoolConverter>();
  const auto digits = std::make_shared<const DigitsConverter>();
  const auto enumeration = std::make_shared<const EnumConverter>();
  const auto direct = std::make_shared<const DefaultTypeConverter>();
  const auto elements = std::make_shared<const CompositeConverter>(
      std::vector<std::shared_ptr<const IValueConverter>>{boolean, digits, enumeration, direct});
  return std::make_shared<const CompositeConverter>(std::vector<std::shared_ptr<const IValueConverter>>{
      std::make_shared<const DictionaryConverter>(elements), std::make_shared<const ArrayConverter>(elements),
      boolean, digits, enumeration, direct});
}

// ---- range ---------------------------------------------------------------------------------------

CellValue RangeIfNumeric(const CellValue& value, const SheetField& field) {
  if (field.type.kind != FieldType::Kind::Float || !field.type.single)
    throw ConversionError("Range attribute not implemented for this type code : " +
                          std::string(field.type.code));
  const auto number = static_cast<float>(ParseReal(value.AsText(), true, true));
  return CellValue::Number(
      Clamp(number, static_cast<float>(field.range->first), static_cast<float>(field.range->second)));
}

}  // namespace TW::RH::ExportLib
