// What tools that lay records out in cells (the workbook sheets) know of a field's C++ type, and the value
// form in which they read and write fields of any record type, whatever its field list's converters:
//   Text: a JSON string; Bool: a boolean; Integer: an integer; Float: a number; Enum: the member's
//   number; List: an array of element values; Map: an array of [key, value] pairs in the map's order
//   (an unordered map's entries sorted by key, so a written sheet does not depend on hashing);
//   an optional field that holds nothing: null.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "Common/FeatureNames.h"
#include "Common/OrderedMap.h"

namespace TW::RH::Common::Json {

struct EnumMember {
  int64_t value;
  std::string_view name;
};

struct FieldType {
  // Object: of no type of its own (the holders of list elements and map entries).
  enum class Kind : uint8_t { Text, Bool, Integer, Float, Enum, List, Map, Object };

  Kind kind = Kind::Object;
  // The kind's name in messages, as a .NET type code reads ("String", "Int32", "Single", "Object").
  std::string_view code = "Object";
  // Integers: the range of the C++ type.
  int64_t min = 0;
  uint64_t max = 0;
  // Floats: single precision.
  bool single = false;
  // std::optional: an empty cell reads as none, and none writes an empty cell.
  bool optional = false;
  std::vector<EnumMember> members;
  // A list's element type, a map's key type.
  std::shared_ptr<const FieldType> element;
  // A map's value type.
  std::shared_ptr<const FieldType> value;

  // The member called exactly `name`.
  [[nodiscard]] const EnumMember* MemberNamed(std::string_view name) const {
    for (const auto& member : members) {
      if (member.name == name) return &member;
    }
    return nullptr;
  }
  [[nodiscard]] const EnumMember* MemberOf(int64_t number) const {
    for (const auto& member : members) {
      if (member.value == number) return &member;
    }
    return nullptr;
  }
};

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class Q, class A>
struct IsMap<std::unordered_map<K, V, H, Q, A>> : std::true_type {};
template <class K, class V, class H, class Q>
struct IsMap<OrderedMap<K, V, H, Q>> : std::true_type {};

template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class Q, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, Q, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class I>
constexpr std::string_view IntegerCode() {
  if constexpr (std::is_same_v<I, uint8_t>) return "Byte";
  if constexpr (std::is_same_v<I, int8_t>) return "SByte";
  if constexpr (std::is_same_v<I, int16_t>) return "Int16";
  if constexpr (std::is_same_v<I, uint16_t>) return "UInt16";
  if constexpr (std::is_same_v<I, int32_t>) return "Int32";
  if constexpr (std::is_same_v<I, uint32_t>) return "UInt32";
  if constexpr (std::is_same_v<I, int64_t>) return "Int64";
  return "UInt64";
}

}  // namespace Detail

// Whether a member of type M can stand in a cell: not a nested record, nor a list or map of them.
template <class M>
inline constexpr bool kHasValueForm =
    std::is_same_v<M, std::string> || std::is_arithmetic_v<M> || std::is_enum_v<M>;
template <class T>
inline constexpr bool kHasValueForm<std::optional<T>> = kHasValueForm<T>;
template <class E, class A>
inline constexpr bool kHasValueForm<std::vector<E, A>> = kHasValueForm<E>;
template <class K, class V, class C, class A>
inline constexpr bool kHasValueForm<std::map<K, V, C, A>> = kHasValueForm<K>&& kHasValueForm<V>;
template <class K, class V, class H, class Q, class A>
inline constexpr bool kHasValueForm<std::unordered_map<K, V, H, Q, A>> = kHasValueForm<K>&& kHasValueForm<V>;
template <class K, class V, class H, class Q>
inline constexpr bool kHasValueForm<OrderedMap<K, V, H, Q>> = kHasValueForm<K>&& kHasValueForm<V>;

// The type of a member of type M; a named enumeration (kNamedEnum) lists its members.
template <class M>
[[nodiscard]] FieldType TypeOf() {
  FieldType type;
  if constexpr (Detail::IsOptional<M>::value) {
    type = TypeOf<typename M::value_type>();
    type.optional = true;
  } else if constexpr (std::is_same_v<M, std::string>) {
    type.kind = FieldType::Kind::Text;
    type.code = "String";
  } else if constexpr (std::is_same_v<M, bool>) {
    type.kind = FieldType::Kind::Bool;
    type.code = "Boolean";
  } else if constexpr (std::is_integral_v<M>) {
    type.kind = FieldType::Kind::Integer;
    type.code = Detail::IntegerCode<M>();
    type.min = static_cast<int64_t>(std::numeric_limits<M>::min());
    type.max = static_cast<uint64_t>(std::numeric_limits<M>::max());
  } else if constexpr (std::is_floating_point_v<M>) {
    type.kind = FieldType::Kind::Float;
    type.single = std::is_same_v<M, float>;
    type.code = type.single ? "Single" : "Double";
  } else if constexpr (std::is_enum_v<M>) {
    type.kind = FieldType::Kind::Enum;
    type.code = "Int32";
    if constexpr (Common::NamedEnum<M>) {
      for (const auto& entry : Common::kEnumNames<M>)
        type.members.push_back({static_cast<int64_t>(entry.value), entry.name});
    }
  } else if constexpr (Detail::IsVector<M>::value) {
    type.kind = FieldType::Kind::List;
    type.element = std::make_shared<FieldType>(TypeOf<typename M::value_type>());
  } else if constexpr (Detail::IsMap<M>::value) {
    type.kind = FieldType::Kind::Map;
    type.element = std::make_shared<FieldType>(TypeOf<typename M::key_type>());
    type.value = std::make_shared<FieldType>(TypeOf<typename M::mapped_type>());
  } else {
    static_assert(kHasValueForm<M>, "a nested record has no field type");
  }
  return type;
}

// A member's value in the value form above.
template <class M>
[[nodiscard]] nlohmann::json ValueOf(const M& member) {
  if constexpr (Detail::IsOptional<M>::value) {
    return member ? ValueOf(*member) : nlohmann::json();
  } else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, bool>) {
    return member;
  } else if constexpr (std::is_integral_v<M>) {
    return member;
  } else if constexpr (std::is_floating_point_v<M>) {
    return static_cast<double>(member);
  } else if constexpr (std::is_enum_v<M>) {
    return static_cast<int64_t>(member);
  } else if constexpr (Detail::IsVector<M>::value) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& element : member) out.push_back(ValueOf(element));
    return out;
  } else if constexpr (Detail::IsMap<M>::value) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [key, value] : member)
      out.push_back(nlohmann::json::array({ValueOf(key), ValueOf(value)}));
    if constexpr (Detail::IsUnorderedMap<M>::value) std::sort(out.begin(), out.end());
    return out;
  } else {
    static_assert(sizeof(M) == 0, "a record member has no value form");
  }
}

// Sets a member from its value form; the value must be of the member's type (the conversions made it).
template <class M>
void AssignValue(const nlohmann::json& value, M& member) {
  if constexpr (Detail::IsOptional<M>::value) {
    if (value.is_null()) {
      member.reset();
    } else {
      typename M::value_type inner{};
      AssignValue(value, inner);
      member = std::move(inner);
    }
  } else if constexpr (std::is_same_v<M, std::string>) {
    member = value.get<std::string>();
  } else if constexpr (std::is_same_v<M, bool>) {
    member = value.get<bool>();
  } else if constexpr (std::is_integral_v<M> || std::is_floating_point_v<M>) {
    member = value.get<M>();
  } else if constexpr (std::is_enum_v<M>) {
    member = static_cast<M>(value.get<int64_t>());
  } else if constexpr (Detail::IsVector<M>::value) {
    member.clear();
    for (const auto& element : value) {
      typename M::value_type item{};
      AssignValue(element, item);
      member.push_back(std::move(item));
    }
  } else if constexpr (Detail::IsMap<M>::value) {
    member = M{};
    for (const auto& entry : value) {
      typename M::key_type key{};
      typename M::mapped_type mapped{};
      AssignValue(entry.at(0), key);
      AssignValue(entry.at(1), mapped);
      member[key] = std::move(mapped);
    }
  } else {
    static_assert(sizeof(M) == 0, "a record member has no value form");
  }
}

// A call on one field: a plain function and the field it works on. Every field of every list has two, so
// they are kept to a pointer pair rather than a std::function each.
template <class Signature>
class FieldCall;

template <class R, class... Args>
class FieldCall<R(Args...)> {
 public:
  using Function = R (*)(const void* field, Args...);

  FieldCall() = default;
  FieldCall(const void* field, Function function) : field_(field), function_(function) {}

  R operator()(Args... args) const { return function_(field_, args...); }
  explicit operator bool() const { return function_ != nullptr; }

 private:
  const void* field_ = nullptr;
  Function function_ = nullptr;
};

// One field of a record's list as those tools see it (Fields::ForEachField).
template <class T>
struct FieldView {
  std::string_view key;
  // Empty for a member that has no value form (a nested record, a list of them): it has no cell.
  std::optional<FieldType> type;
  // The member in the value form above; empty with `type`. Valid as long as the list is.
  FieldCall<void(T& record, const nlohmann::json& value)> set;
  FieldCall<nlohmann::json(const T& record)> get;
};

// `inner` seen as a field of Outer, whose records reach Inner's through `Reach` (a captureless lambda
// taking either constness). `inner` must outlive the view: lists keep the views they lend this way.
template <class Outer, class Inner, class Reach>
[[nodiscard]] FieldView<Outer> ViewThrough(const FieldView<Inner>& inner, Reach /*reach*/) {
  FieldView<Outer> view{.key = inner.key, .type = inner.type};
  if (inner.set) {
    view.set = {&inner, [](const void* field, Outer& record, const nlohmann::json& value) {
                  static_cast<const FieldView<Inner>*>(field)->set(Reach{}(record), value);
                }};
  }
  if (inner.get) {
    view.get = {&inner, [](const void* field, const Outer& record) {
                  return static_cast<const FieldView<Inner>*>(field)->get(Reach{}(record));
                }};
  }
  return view;
}

}  // namespace TW::RH::Common::Json
