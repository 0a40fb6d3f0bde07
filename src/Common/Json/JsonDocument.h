// A value's JSON as a document to edit: what its converter writes, parsed back.
#pragma once

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"

namespace TW::RH::Common::Json {

// The document `value` writes (through the fast writer), for code that wants to edit one.
template <class T, class Conv = Converter<T>>
[[nodiscard]] nlohmann::ordered_json ToDocument(const T& value, const Conv& converter = {}) {
  return nlohmann::ordered_json::parse(Write(value, converter));
}

}  // namespace TW::RH::Common::Json
