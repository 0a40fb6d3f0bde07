// The conversion of one cell into one field of a record, in the fixed order of the exporter's composite:
// a map cell, a list cell (any text with both brackets), a bool field, a plain number written with dots,
// commas or blanks and perhaps a sign, an enumeration member name, and last a direct change. "The current
// culture" is the invariant one throughout, so the machine's locale never changes a result; a number's
// decimal separator is "." or ",", and there is no thousands separator, so "-0,5" reads -0.5 and a text
// with more separators ("1,2,3") is no number.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExportLib/RecordSheet.h"
#include "ExportLib/Workbook.h"

namespace TW::RH::ExportLib {

// A cell that cannot become its field's value.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Changes a text to `type` with the invariant culture (value form of Common/Json/FieldValueForm.h). An
// enumeration, list, map or record type cannot be changed to, and fails. Throws ConversionError.
[[nodiscard]] nlohmann::json ChangeText(std::string_view text, const FieldType& type);
// Changes the cell's value itself (not its text) to `type`. Throws ConversionError.
[[nodiscard]] nlohmann::json ChangeCell(const CellValue& value, const FieldType& type);

class IValueConverter {
 public:
  virtual ~IValueConverter() = default;
  [[nodiscard]] virtual bool CanConvert(const CellValue& value, const SheetField& field) const = 0;
  // The field's new value; none leaves the field unchanged. Throws ConversionError.
  [[nodiscard]] virtual std::optional<nlohmann::json> Convert(const CellValue& value,
                                                              const SheetField& field) const = 0;
};

// The first member, in list order, that can convert does so; when none can, the field is left unchanged.
class CompositeConverter final : public IValueConverter {
 public:
  explicit CompositeConverter(std::vector<std::shared_ptr<const IValueConverter>> converters)
      : converters_(std::move(converters)) {}
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;

 private:
  std::vector<std::shared_ptr<const IValueConverter>> converters_;
};

// A map field whose text holds "{", "}" and ":", or is exactly "{}": "{a:1;b:2}".
class DictionaryConverter final : public IValueConverter {
 public:
  explicit DictionaryConverter(std::shared_ptr<const CompositeConverter> elements)
      : elements_(std::move(elements)) {}
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;

 private:
  std::shared_ptr<const CompositeConverter> elements_;
};

// Any text with both "[" and "]": "[1;2;3]", "[]".
class ArrayConverter final : public IValueConverter {
 public:
  explicit ArrayConverter(std::shared_ptr<const CompositeConverter> elements)
      : elements_(std::move(elements)) {}
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;

 private:
  std::shared_ptr<const CompositeConverter> elements_;
};

// A bool field: true exactly when the cell reads as the number 1.
class BoolConverter final : public IValueConverter {
 public:
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;
};

// A text of digits, perhaps after a sign, once ".", "," and " " are removed (an empty text counts): "1,5"
// and "1.5" are 1.5, "-0,5" is -0.5, "1 000" is 1000.
class DigitsConverter final : public IValueConverter {
 public:
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;
};

// An enumeration field: the member of that name, case-sensitive.
class EnumConverter final : public IValueConverter {
 public:
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;
};

// A text without brackets: the value itself changed to the field's type.
class DefaultTypeConverter final : public IValueConverter {
 public:
  [[nodiscard]] bool CanConvert(const CellValue& value, const SheetField& field) const override;
  [[nodiscard]] std::optional<nlohmann::json> Convert(const CellValue& value,
                                                      const SheetField& field) const override;
};

// The exporter's converter: map, list, bool, digits, enumeration, direct change; the map and list
// converters share one element composite of bool, digits, enumeration and direct change.
[[nodiscard]] std::shared_ptr<const CompositeConverter> MakeExporterConverter();

// ---- range declarations ------------------------------------------------------------------------

[[nodiscard]] inline bool CanRangeFieldByAttribute(const SheetField& field) {
  return field.range.has_value();
}

template <class T>
[[nodiscard]] T Clamp(T value, T min, T max) {
  if (value < min) return min;
  if (max < value) return max;
  return value;
}

// For a float field, the cell's text read as a float and clamped to the field's range; any other field
// fails with "Range attribute not implemented for this type code : " and the type's kind.
[[nodiscard]] CellValue RangeIfNumeric(const CellValue& value, const SheetField& field);

}  // namespace TW::RH::ExportLib
