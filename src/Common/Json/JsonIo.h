// The entry points that write a value as JSON text and read one from a document or text, through its
// converter (a record's through its field list, declared by its header: Fields.h). Files that read and
// write records include this; only the files that make field lists include JsonFields.h. A value's
// document to edit: JsonDocument.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonText.h"
#include "Common/Json/JsonWriter.h"

namespace TW::RH::Common::Json {

// Appends `value` as compact JSON to `out`.
template <class T, class Conv = Converter<T>>
void WriteTo(std::string& out, const T& value, const Conv& converter = {}) {
  JsonWriter writer(out);
  converter.Write(writer, value);
}

template <class T, class Conv = Converter<T>>
[[nodiscard]] std::string Write(const T& value, const Conv& converter = {}) {
  std::string out;
  WriteTo(out, value, converter);
  return out;
}

// Reads into `out` (members absent from `json` keep their values). Throws JsonReadError.
template <class T, class J, class Conv = Converter<T>>
void Read(const J& json, T& out, const ReadOptions& options = {}, const Conv& converter = {}) {
  converter.Read(json, out, options);
}

// Parses `text` with ParseOrderedText's checks and hands the document to `read`; apart from the
// templates, so that reading a record from text needs no json.hpp.
void ReadParsed(std::string_view text, const std::function<void(const nlohmann::ordered_json&)>& read);

// Parses `text` (keeping key order, with ParseOrderedText's checks) and reads a T from it. Empty,
// malformed or oversized text, or a top-level value that is not the record's, throws JsonReadError
// even when reading tolerantly. A record reads through its list; any other T (a list, a map, a scalar)
// reads through a converter that looks into the document, so its caller includes <nlohmann/json.hpp>.
template <class T, class Conv = Converter<T>>
[[nodiscard]] T ReadText(std::string_view text, const ReadOptions& options = {}, const Conv& converter = {}) {
  T value{};
  ReadParsed(text, [&](const nlohmann::ordered_json& document) { converter.Read(document, value, options); });
  return value;
}

}  // namespace TW::RH::Common::Json
