// The entry points that write a value as JSON text and read one from a document or text, through its
// converter (a record's through its field list, declared by its header: Fields.h). Files that read and
// write records include this; only the files that make field lists include JsonFields.h.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

// Parses `text` (keeping key order, with ParseOrderedText's checks) and reads a T from it. Empty,
// malformed or oversized text, or a top-level value that is not the record's, throws JsonReadError
// even when reading tolerantly.
template <class T, class Conv = Converter<T>>
[[nodiscard]] T ReadText(std::string_view text, const ReadOptions& options = {}, const Conv& converter = {}) {
  const nlohmann::ordered_json document = ParseOrderedText(text);
  T value{};
  converter.Read(document, value, options);
  return value;
}

// The document `value` writes (through the fast writer), for code that wants to edit one.
template <class T, class Conv = Converter<T>>
[[nodiscard]] nlohmann::ordered_json ToDocument(const T& value, const Conv& converter = {}) {
  return nlohmann::ordered_json::parse(Write(value, converter));
}

}  // namespace TW::RH::Common::Json
