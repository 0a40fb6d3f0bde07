// JSON for enumerations with a name table (Common/EnumNames.h): written as the member name, read from a
// name or a number.
#pragma once

#include <string>
#include <type_traits>

#include "Common/EnumNames.h"
#include "Common/Json/JsonConverters.h"

namespace TW::RH::CoreLogic::Common::Converters {

// Turns an enum value into JSON text and back by way of its name table. Writing prefers the name
// and falls back to the number when the table has none. Reading sends strings through the same
// lookup as map keys, and hands anything else to the converter of the underlying integer type.
template <TW::RH::Common::NamedEnum E>
struct NamedEnumConverter {
  void Write(TW::RH::Common::Json::JsonWriter& w, E value) const {
    const auto name = TW::RH::Common::EnumToString(value);
    if (!name.empty()) return w.String(name);
    w.Int(static_cast<int64_t>(value));
  }
  template <class J>
  void Read(const J& json, E& out, const TW::RH::Common::Json::ReadOptions& options) const {
    if (json.is_string()) return ReadKey(json.template get_ref<const typename J::string_t&>(), out, options);
    std::underlying_type_t<E> number{};
    // The number is cast without a lookup in the name table, so an unnamed value that was written
    // as a number can be read back.
    TW::RH::Common::Json::Converter<std::underlying_type_t<E>>{}.Read(json, number, options);
    out = static_cast<E>(number);
  }
  [[nodiscard]] std::string WriteKey(E value) const { return std::string(TW::RH::Common::EnumToString(value)); }
  void ReadKey(std::string_view key, E& out, const TW::RH::Common::Json::ReadOptions&) const {
    const auto value = TW::RH::Common::EnumFromString<E>(key);
    if (!value) throw TW::RH::Common::Json::JsonReadError("unknown name \"" + std::string(key) + "\"");
    out = *value;
  }
};

}  // namespace TW::RH::CoreLogic::Common::Converters
