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

// An enumeration by number: a number only, as its underlying type reads it.
struct TemplateNumberValue {
  template <class E>
  void Write(Common::Json::JsonWriter& w, const E& value) const {
    Common::Json::Converter<E>{}.Write(w, value);
  }

  template <class J, class E>
  void Read(const J& value, E& out, const Common::Json::ReadOptions& options) const {
    static_assert(std::is_enum_v<E>, "TemplateNumber reads enumerations");
    std::underlying_type_t<E> number{};
    TemplateValue{}.Read(value, number, options);
    out = static_cast<E>(number);
  }
};

// An enumeration by its member's exact name, where another name fails the template (TemplateValue keeps
// the member for it).
struct TemplateKnownNameValue {
  template <class E>
  void Write(Common::Json::JsonWriter& w, const E& value) const {
    TemplateValue{}.Write(w, value);
  }

  template <class J, class E>
  void Read(const J& value, E& out, const Common::Json::ReadOptions&) const {
    static_assert(std::is_enum_v<E>, "TemplateKnownName reads enumerations");
    if (!value.is_string()) throw Common::Json::JsonReadError("expected text");
    const auto& name = value.template get_ref<const std::string&>();
    const auto member = Common::EnumFromString<E>(name);
    if (!member) throw Common::Json::JsonReadError("unknown name \"" + name + "\"");
    out = *member;
  }
};

// Whether `value` is of the JSON kind a template writes for an M.
template <class M, class J>
[[nodiscard]] bool IsTemplateKindOf(const J& value) {
  if constexpr (std::is_same_v<M, bool>) {
    return value.is_boolean();
  } else if constexpr (std::is_arithmetic_v<M>) {
    return value.is_number();
  } else if constexpr (std::is_same_v<M, std::string> || std::is_enum_v<M>) {
    return value.is_string();
  } else if constexpr (kIsList<M>) {
    return value.is_array();
  } else {
    static_assert(Common::Json::HasJsonFields<M>, "a scalar, a list or a record");
    return value.is_object();
  }
}

// A field's converter for a value of its member's JSON kind; a value of another kind keeps the member.
template <class Conv>
struct OfItsKind {
  Conv inner;

  template <class M>
  void Write(Common::Json::JsonWriter& w, const M& value) const {
    inner.Write(w, value);
  }
  template <class J, class M>
  void Read(const J& value, M& out, const Common::Json::ReadOptions& options) const {
    if (IsTemplateKindOf<M>(value)) inner.Read(value, out, options);
  }
};

// A list of settings objects, each read by its record's own list (made of the fields above): an entry that is
// not an object is skipped; another form than a list keeps the member.
struct TemplateRecordList {
  template <class R>
  void Write(Common::Json::JsonWriter& w, const std::vector<R>& records) const {
    Common::Json::Converter<std::vector<R>>{}.Write(w, records);
  }

  template <class J, class R>
  void Read(const J& value, std::vector<R>& out, const Common::Json::ReadOptions& options) const {
    if (!value.is_array()) return;
    std::vector<R> records;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_object()) continue;
      R record{};
      try {
        R::JsonFields().Read(value[i], record, options);
      } catch (const Common::Json::JsonReadError& error) {
        throw error.WithinIndex(i);
      }
      records.push_back(std::move(record));
    }
    out = std::move(records);
  }
};

// A widget's enumeration written by number, or a list of them (null reads as an empty list).
template <class Owner, class Member>
[[nodiscard]] auto TemplateNumber(std::string_view key, Member Owner::*member) {
  if constexpr (kIsList<Member>) {
    return Common::Json::Field(key, member, Common::Json::ListConverter<TemplateNumberValue>{});
  } else {
    return Common::Json::Field(key, member, TemplateNumberValue{});
  }
}

// A widget's enumeration written by a name it must know (TemplateKnownNameValue).
template <class Owner, class Member>
[[nodiscard]] auto TemplateKnownName(std::string_view key, Member Owner::*member) {
  return Common::Json::Field(key, member, TemplateKnownNameValue{});
}

// A widget's list of settings objects (TemplateRecordList).
template <class Owner, class Record>
[[nodiscard]] auto TemplateRecords(std::string_view key, std::vector<Record> Owner::*member) {
  return Common::Json::Field(key, member, TemplateRecordList{});
}

// `field` where a value of another JSON kind than its member's is passed over, keeping the member:
//   Quietly(TemplateField("window", &HubWindowButton::window_))
template <class Owner, class Member, class Conv>
[[nodiscard]] auto Quietly(const Common::Json::FieldDescriptor<Owner, Member, Conv>& field) {
  return Common::Json::Field(field.Key(), field.MemberPointer(), OfItsKind<Conv>{field.ValueConverter()});
}

}  // namespace TW::RH::Engine::Ui
