// The definitions of `CompiledApartConverter` (JsonFields.h), for the .cpp files that instantiate one;
// no header includes this file.
#pragma once

#include "Common/Json/JsonFields.h"

namespace TW::RH::Common::Json {

// Reads and writes of M are handed to `Converter<M>`, while a field read passes this converter
// itself on to `Detail::ReadField`. A plain json value is first turned into ordered_json, so
// whole-value reads end in one overload.
template <class M>
void CompiledApartConverter<M>::Write(JsonWriter& w, const M& v) const {
  Converter<M>{}.Write(w, v);
}

template <class M>
void CompiledApartConverter<M>::Read(const nlohmann::ordered_json& j, M& out,
                                     const ReadOptions& options) const {
  Converter<M>{}.Read(j, out, options);
}

template <class M>
void CompiledApartConverter<M>::Read(const nlohmann::json& j, M& out, const ReadOptions& options) const {
  // The conversion means `Converter<M>` is only read from ordered_json here; it costs a copy of
  // the whole value, and members arrive in json's sorted key order, not the document's.
  Read(nlohmann::ordered_json(j), out, options);
}

template <class M>
void CompiledApartConverter<M>::ReadField(const nlohmann::ordered_json& object, std::string_view key,
                                          FieldMode mode, const std::optional<M>& defaultValue, M& target,
                                          const ReadOptions& options) const {
  Detail::ReadField(object, key, mode, defaultValue, *this, target, options);
}

template <class M>
void CompiledApartConverter<M>::ReadField(const nlohmann::json& object, std::string_view key, FieldMode mode,
                                          const std::optional<M>& defaultValue, M& target,
                                          const ReadOptions& options) const {
  Detail::ReadField(object, key, mode, defaultValue, *this, target, options);
}

}  // namespace TW::RH::Common::Json
