// Field lists of widgets, for the <Folder>Fields.cpp files that define them. A widget's list reads its
// template object as templates are written: a scalar takes only its own JSON kind (true/false, a number,
// text), an enumeration a member's exact name (another name keeps the member), a colour "#rrggbb[aa]", a
// colour name or [r, g, b(, a)] (another form keeps it), a Vector2 [x, y] (another form keeps it), a list
// [...] of these.
//
//   const Json::Fields<Badge>& Badge::JsonFields() {
//     static const auto fields =
//         Json::Extend<Badge>(Widget::JsonFields(), TemplateField("label", &Badge::label_),
//                             TemplateField("tint", &Badge::tint_));
//     return fields;
//   }
//
// Range clamps and other checks go in the widget's `void AfterJsonRead()`; a derived widget's calls its
// base's.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/Color.h"

namespace TW::RH::Engine::Ui {

template <class M>
inline constexpr bool kIsList = false;
template <class E>
inline constexpr bool kIsList<std::vector<E>> = !std::is_same_v<E, bool>;

// The converter of widgets' fields (see above); members of other types take their own Converter.
struct TemplateValue {
  template <class M>
  void Write(Common::Json::JsonWriter& w, const M& value) const {
    Common::Json::Converter<M>{}.Write(w, value);
  }

  template <class J, class M>
  void Read(const J& value, M& out, const Common::Json::ReadOptions& options) const {
    using Common::Json::JsonReadError;
    if constexpr (std::is_same_v<M, bool>) {
      if (!value.is_boolean()) throw JsonReadError("expected true or false");
      out = value.template get<bool>();
    } else if constexpr (std::is_arithmetic_v<M>) {
      if (!value.is_number()) throw JsonReadError("expected a number");
      out = Common::Json::GetInRange<M>(value);
    } else if constexpr (std::is_same_v<M, std::string>) {
      if (!value.is_string()) throw JsonReadError("expected text");
      out = value.template get<std::string>();
    } else if constexpr (std::is_enum_v<M>) {
      if (!value.is_string()) throw JsonReadError("expected text");
      if (const auto member = Common::EnumFromString<M>(value.template get_ref<const std::string&>()))
        out = *member;
    } else if constexpr (std::is_same_v<M, Color>) {
      if (const auto color = TemplateColor(value)) out = *color;
    } else if constexpr (std::is_same_v<M, Common::Vector2>) {
      if (!value.is_array() || value.size() != 2) return;
      float xy[2];
      for (size_t i = 0; i < 2; ++i) Read(value[i], xy[i], options);
      out = {xy[0], xy[1]};
    } else if constexpr (kIsList<M>) {
      if (!value.is_array()) throw JsonReadError("expected a list");
      M items(value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        try {
          Read(value[i], items[i], options);
        } catch (const JsonReadError& error) {
          throw error.WithinIndex(i);
        }
      }
      out = std::move(items);
    } else {
      Common::Json::Converter<M>{}.Read(value, out, options);
    }
  }
};

// Paths of elements: a list whose entries that are not text are skipped; another form keeps the member.
struct TemplatePathList {
  void Write(Common::Json::JsonWriter& w, const std::vector<std::string>& paths) const {
    Common::Json::Converter<std::vector<std::string>>{}.Write(w, paths);
  }
  template <class J>
  void Read(const J& value, std::vector<std::string>& out, const Common::Json::ReadOptions&) const {
    if (!value.is_array()) return;
    out.clear();
    for (const auto& entry : value)
      if (entry.is_string()) out.push_back(entry.template get<std::string>());
  }
};

// A widget's field: `key` of its template object into `member`, read as templates are written.
template <class Owner, class Member>
[[nodiscard]] auto TemplateField(std::string_view key, Member Owner::*member) {
  return Common::Json::Field(key, member, TemplateValue{});
}

// A widget's list of element paths (TemplatePathList).
template <class Owner>
[[nodiscard]] auto TemplatePaths(std::string_view key, std::vector<std::string> Owner::*member) {
  return Common::Json::Field(key, member, TemplatePathList{});
}

}  // namespace TW::RH::Engine::Ui
