// A widget's scale as its template writes it, for the field lists: three numbers [x, y, z]; another form
// keeps the member.
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Meta::UI {

struct TemplateScale {
  void Write(Json::JsonWriter& w, const Vector3& scale) const {
    w.BeginArray();
    for (int i = 0; i < 3; ++i) w.Float(scale[i]);
    w.EndArray();
  }
  template <class J>
  void Read(const J& value, Vector3& out, const Json::ReadOptions& /*options*/) const {
    if (!value.is_array() || value.size() != 3) return;
    for (const auto& part : value)
      if (!part.is_number()) return;
    out = {value[0].template get<float>(), value[1].template get<float>(), value[2].template get<float>()};
  }
};

template <class Owner>
[[nodiscard]] auto ScaleField(std::string_view key, Vector3 Owner::*member) {
  return Json::Field(key, member, TemplateScale{});
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
