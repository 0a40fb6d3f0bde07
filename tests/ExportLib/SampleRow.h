// A record of every field kind the cell conversions handle, with a sheet declaring each empty-cell rule
// and ranges, for the conversion and exporter tests.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "ExportLib/RecordSheetOf.h"

namespace TW::RH::Tests::Sheets {

enum class Shade : int32_t { Red = 0, Green = 1, Blue = 2 };

}  // namespace TW::RH::Tests::Sheets

// The specialization must be declared in an enclosing namespace and before its first use, so the
// test namespace is closed above and reopened below.
template <>
inline constexpr bool TW::RH::Common::kNamedEnum<TW::RH::Tests::Sheets::Shade> = true;

namespace TW::RH::Tests::Sheets {

struct SampleBase {
  std::string id;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<SampleBase>(Field("id", &SampleBase::id));
    return fields;
  }
};

struct SampleRow : SampleBase {
  std::string text;
  int32_t count = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  Shade shade = Shade::Red;
  std::vector<int32_t> numbers;
  std::vector<bool> flags;
  std::vector<std::string> words;
  std::vector<float> ratios;
  std::unordered_map<std::string, int32_t> weights;
  std::unordered_map<Shade, float> shades;
  // Starts at 0, so the declared default of 999 cannot be mistaken for an untouched field.
  int32_t fallback = 0;
  // Starts non-empty, so a test can tell a field reset to a new, empty list from one that was
  // skipped.
  std::vector<int32_t> fresh{7};
  float clamped = 0;
  int32_t clampedInt = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SampleRow;
    // Base fields come first, then the row's own. Shade is converted by name both as a plain value
    // and as a map key, while the map's float values use the ordinary converter.
    static const auto fields =
        Extend<S>(SampleBase::JsonFields(), Field("text", &S::text), Field("count", &S::count),
                  Field("big", &S::big), Field("ratio", &S::ratio), Field("precise", &S::precise),
                  Field("flag", &S::flag), Field("shade", &S::shade, EnumByName<Shade>()),
                  Field("numbers", &S::numbers), Field("flags", &S::flags), Field("words", &S::words),
                  Field("ratios", &S::ratios), Field("weights", &S::weights),
                  Field("shades", &S::shades, MapOf(EnumByName<Shade>(), Converter<float>{})),
                  Field("fallback", &S::fallback), Field("fresh", &S::fresh), Field("clamped", &S::clamped),
                  Field("clampedInt", &S::clampedInt));
    return fields;
  }
};

// The sheet is built on the first call and kept for the whole run, so references to it and its
// fields stay valid. The last argument is the number of base fields, here 1, and matches the
// fields that Extend puts in front.
inline const ExportLib::RecordSheet& SampleSheet() {
  static const auto sheet =
      ExportLib::SheetOf<SampleRow>("TW.RH.Tests.Sheets.SampleRow", "Sample",
                                    {{.key = "id", .names = {"Id", "ID"}},
                                     {.key = "fallback", .names = {"Fallback"}, .defaultIfEmpty = 999},
                                     {.key = "fresh", .names = {}, .newIfEmpty = true},
                                     {.key = "clamped", .names = {}, .range = std::pair{0.0, 1.0}},
                                     {.key = "clampedInt", .names = {}, .range = std::pair{0.0, 10.0}}},
                                    {SampleBase::JsonFields().Count()});
  return *sheet;
}

// Searches by JSON key, not by column heading: "id" is found, "Id" is not. A misspelt key throws
// instead of returning some other field.
inline const ExportLib::SheetField& SampleField(std::string_view key) {
  for (const auto& field : SampleSheet().Fields()) {
    if (field.name == key) return field;
  }
  throw std::logic_error("no field " + std::string(key));
}

}  // namespace TW::RH::Tests::Sheets
