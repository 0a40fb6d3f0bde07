// Converters between C++ values and JSON for the field lists (JsonFields.h). `Converter<T>` is the
// one a field uses when it names none; specialise it for a type of your own.
//
// A converter is a small value with
//   void Write(JsonWriter&, const T&) const;
//   template <class J> void Read(const J& json, T& out, const ReadOptions&) const;  // J: any nlohmann
//   basic_json
// and, if it can stand as a map key,
//   std::string WriteKey(const T&) const;   void ReadKey(std::string_view, T&, const ReadOptions&) const;
// Read throws JsonReadError when the value does not fit; the field decides what that means.
// A type of your own that is a plain record needs no converter: give it a field list
// (`static const Fields<T>& JsonFields()`, see JsonFields.h), e.g. {"value":n} for a timestamp.
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonRead.h"
#include "Common/Json/JsonWriter.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Common/OrderedMap.h"

namespace TW::RH::Common::Json {

template <class T>
struct Converter;

// ---- scalars -------------------------------------------------------------------------------------

template <>
struct Converter<bool> {
  void Write(JsonWriter& w, bool v) const { w.Bool(v); }
  template <class J>
  void Read(const J& j, bool& out, const ReadOptions&) const {
    out = ToBool(ScalarOf(j));
  }
};

template <std::integral T>
struct Converter<T> {
  void Write(JsonWriter& w, T v) const {
    if constexpr (std::is_signed_v<T>) {
      w.Int(v);
    } else {
      w.UInt(v);
    }
  }
  template <class J>
  void Read(const J& j, T& out, const ReadOptions&) const {
    if constexpr (std::is_signed_v<T>) {
      out =
          static_cast<T>(ToInt64(ScalarOf(j), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      out = static_cast<T>(ToUInt64(ScalarOf(j), std::numeric_limits<T>::max()));
    }
  }
  [[nodiscard]] std::string WriteKey(T v) const { return std::to_string(v); }
  void ReadKey(std::string_view key, T& out, const ReadOptions&) const {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<T>(KeyToInt64(key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      out = static_cast<T>(KeyToUInt64(key, std::numeric_limits<T>::max()));
    }
  }
};

template <std::floating_point T>
struct Converter<T> {
  void Write(JsonWriter& w, T v) const {
    if constexpr (std::is_same_v<T, float>) {
      w.Float(v);
    } else {
      w.Double(static_cast<double>(v));
    }
  }
  template <class J>
  void Read(const J& j, T& out, const ReadOptions&) const {
    if constexpr (std::is_same_v<T, float>) {
      out = ToFloat(ToDouble(ScalarOf(j)));
    } else {
      out = static_cast<T>(ToDouble(ScalarOf(j)));
    }
  }
};

template <>
struct Converter<std::string> {
  void Write(JsonWriter& w, const std::string& v) const { w.String(v); }
  template <class J>
  void Read(const J& j, std::string& out, const ReadOptions&) const {
    out = ToText(ScalarOf(j));
  }
  [[nodiscard]] std::string WriteKey(const std::string& v) const { return v; }
  void ReadKey(std::string_view key, std::string& out, const ReadOptions&) const { out = key; }
};

// ---- enums ---------------------------------------------------------------------------------------

// Reads a number, or a member name when it has names (exact first, then without regard to case).
// Writes names when asked to and the value has one, numbers otherwise. Without names (an enumeration's
// own converter) it is the plain numeric form.
template <class E>
struct EnumConverter {
  std::span<const EnumName<E>> names;
  bool writeNames = false;

  void Write(JsonWriter& w, E v) const {
    if (const auto* name = writeNames ? NameOf(v) : nullptr) return w.String(*name);
    Converter<std::underlying_type_t<E>>{}.Write(w, static_cast<std::underlying_type_t<E>>(v));
  }
  template <class J>
  void Read(const J& j, E& out, const ReadOptions& options) const {
    const Scalar s = ScalarOf(j);
    if (s.kind == Scalar::Kind::String && !names.empty()) return ReadKey(s.text, out, options);
    std::underlying_type_t<E> number{};
    Converter<std::underlying_type_t<E>>{}.Read(j, number, options);
    out = static_cast<E>(number);
  }
  [[nodiscard]] std::string WriteKey(E v) const {
    if (const auto* name = NameOf(v)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(v));
  }
  void ReadKey(std::string_view key, E& out, const ReadOptions& options) const {
    for (const auto& entry : names) {
      if (entry.name == key) {
        out = entry.value;
        return;
      }
    }
    for (const auto& entry : names) {
      if (EqualsIgnoreCase(entry.name, key)) {
        out = entry.value;
        return;
      }
    }
    std::underlying_type_t<E> number{};
    try {
      Converter<std::underlying_type_t<E>>{}.ReadKey(key, number, options);
    } catch (const JsonReadError&) {
      throw JsonReadError("unknown name \"" + std::string(key) + "\"");
    }
    out = static_cast<E>(number);
  }

 private:
  [[nodiscard]] const std::string_view* NameOf(E v) const {
    for (const auto& entry : names) {
      if (entry.value == v) return &entry.name;
    }
    return nullptr;
  }
};

template <class E>
requires std::is_enum_v<E>
struct Converter<E> : EnumConverter<E> {
};

// Written by the member's name (EnumNames.h); read by name or number.
template <class E>
[[nodiscard]] EnumConverter<E> EnumByName() {
  return {std::span<const EnumName<E>>(kEnumNames<E>), true};
}
// Written by number; read by number or the member's name.
template <class E>
[[nodiscard]] EnumConverter<E> EnumByNumber() {
  return {std::span<const EnumName<E>>(kEnumNames<E>), false};
}

// ---- records, lists, maps, optionals, pointers ------------------------------------------------

template <HasJsonFields T>
struct Converter<T> {
  void Write(JsonWriter& w, const T& v) const { T::JsonFields().Write(w, v); }
  template <class J>
  void Read(const J& j, T& out, const ReadOptions& options) const {
    T::JsonFields().Read(j, out, options);
  }
};

// null reads as an empty list.
template <class ElementConverter>
struct ListConverter {
  ElementConverter element;

  template <class E, class A>
  void Write(JsonWriter& w, const std::vector<E, A>& v) const {
    w.BeginArray();
    for (const auto& e : v) element.Write(w, e);
    w.EndArray();
  }
  template <class J, class E, class A>
  void Read(const J& j, std::vector<E, A>& out, const ReadOptions& options) const {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) throw JsonReadError("expected an array");
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      E e{};
      try {
        element.Read(j[i], e, options);
      } catch (const JsonReadError& error) {
        if (options.tolerant) continue;
        throw error.WithinIndex(i);
      }
      out.push_back(std::move(e));
    }
  }
};

template <class E, class A>
struct Converter<std::vector<E, A>> : ListConverter<Converter<E>> {};

// A set as an array, in the set's own order; a repeated element reads once. null reads as empty.
template <class ElementConverter>
struct SetConverter {
  ElementConverter element;

  template <class S>
  void Write(JsonWriter& w, const S& set) const {
    w.BeginArray();
    for (const auto& e : set) element.Write(w, e);
    w.EndArray();
  }
  template <class J, class S>
  void Read(const J& j, S& out, const ReadOptions& options) const {
    std::vector<typename S::value_type> elements;
    ListConverter<ElementConverter>{element}.Read(j, elements, options);
    out.clear();
    for (auto& e : elements) out.insert(std::move(e));
  }
};

template <class E, class C, class A>
struct Converter<std::set<E, C, A>> : SetConverter<Converter<E>> {};
template <class E, class H, class Q, class A>
struct Converter<std::unordered_set<E, H, Q, A>> : SetConverter<Converter<E>> {};

template <class ElementConverter>
[[nodiscard]] ListConverter<ElementConverter> ListOf(ElementConverter element) {
  return {std::move(element)};
}

// Any map with insert_or_assign over pairs (std::map, std::unordered_map, OrderedMap). Entries are
// read in document order (parse as ordered_json to keep it); a later duplicate key wins. null reads
// as an empty map.
template <class KeyConverter, class ValueConverter>
struct MapConverter {
  KeyConverter key;
  ValueConverter value;

  template <class M>
  void Write(JsonWriter& w, const M& map) const {
    w.BeginObject();
    for (const auto& [k, v] : map) {
      w.Key(key.WriteKey(k));
      value.Write(w, v);
    }
    w.EndObject();
  }
  template <class J, class M>
  void Read(const J& j, M& out, const ReadOptions& options) const {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_object()) throw JsonReadError("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename M::key_type k{};
      typename M::mapped_type v{};
      try {
        key.ReadKey(it.key(), k, options);
        value.Read(it.value(), v, options);
      } catch (const JsonReadError& error) {
        if (options.tolerant) continue;
        throw error.WithinKey(it.key());
      }
      out.insert_or_assign(std::move(k), std::move(v));
    }
  }
};

template <class K, class V, class C, class A>
struct Converter<std::map<K, V, C, A>> : MapConverter<Converter<K>, Converter<V>> {};
template <class K, class V, class H, class Q, class A>
struct Converter<std::unordered_map<K, V, H, Q, A>> : MapConverter<Converter<K>, Converter<V>> {};
template <class K, class V, class H, class Q>
struct Converter<OrderedMap<K, V, H, Q>> : MapConverter<Converter<K>, Converter<V>> {};

template <class KeyConverter, class ValueConverter>
[[nodiscard]] MapConverter<KeyConverter, ValueConverter> MapOf(KeyConverter key, ValueConverter value) {
  return {std::move(key), std::move(value)};
}

// Empty is written as null; null reads as empty.
template <class ValueConverter>
struct OptionalConverter {
  ValueConverter value;

  template <class T>
  void Write(JsonWriter& w, const std::optional<T>& v) const {
    if (!v) return w.Null();
    value.Write(w, *v);
  }
  template <class J, class T>
  void Read(const J& j, std::optional<T>& out, const ReadOptions& options) const {
    if (j.is_null()) {
      out.reset();
      return;
    }
    T v{};
    value.Read(j, v, options);
    out = std::move(v);
  }
};

template <class T>
struct Converter<std::optional<T>> : OptionalConverter<Converter<T>> {};

template <class ValueConverter>
[[nodiscard]] OptionalConverter<ValueConverter> OptionalOf(ValueConverter value) {
  return {std::move(value)};
}

// An owned record of exactly type T (for a base pointer with derived records, see TypeRegistry.h).
template <class T>
struct Converter<std::unique_ptr<T>> {
  void Write(JsonWriter& w, const std::unique_ptr<T>& v) const {
    if (!v) return w.Null();
    Converter<T>{}.Write(w, *v);
  }
  template <class J>
  void Read(const J& j, std::unique_ptr<T>& out, const ReadOptions& options) const {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto v = std::make_unique<T>();
    Converter<T>{}.Read(j, *v, options);
    out = std::move(v);
  }
};

// A shared record of exactly type T; null reads as empty. Reading makes a new object, so holders of the
// old one keep theirs.
template <class T>
struct Converter<std::shared_ptr<T>> {
  void Write(JsonWriter& w, const std::shared_ptr<T>& v) const {
    if (!v) return w.Null();
    Converter<std::remove_const_t<T>>{}.Write(w, *v);
  }
  template <class J>
  void Read(const J& j, std::shared_ptr<T>& out, const ReadOptions& options) const {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto v = std::make_shared<std::remove_const_t<T>>();
    Converter<std::remove_const_t<T>>{}.Read(j, *v, options);
    out = std::move(v);
  }
};

// ---- math types ---------------------------------------------------------------------------------

namespace Detail {

template <class J, class T>
void ReadComponent(const J& j, std::string_view key, T& out, const ReadOptions& options) {
  if (const J* value = FindKey(j, key, options.caseInsensitiveKeys)) {
    try {
      Converter<T>{}.Read(*value, out, options);
    } catch (const JsonReadError& error) {
      throw error.WithinKey(key);
    }
  }
}

template <class J>
void RequireObject(const J& j) {
  if (!j.is_object()) throw JsonReadError("expected an object");
}

}  // namespace Detail

// {"x":..,"y":..[,"z":..[,"w":..]]}; a missing component keeps its value.
template <glm::length_t L, class T, glm::qualifier Q>
struct Converter<glm::vec<L, T, Q>> {
  static constexpr std::string_view kKeys[] = {"x", "y", "z", "w"};
  void Write(JsonWriter& w, const glm::vec<L, T, Q>& v) const {
    w.BeginObject();
    for (glm::length_t i = 0; i < L; ++i) {
      w.Key(kKeys[i]);
      Converter<T>{}.Write(w, v[i]);
    }
    w.EndObject();
  }
  template <class J>
  void Read(const J& j, glm::vec<L, T, Q>& out, const ReadOptions& options) const {
    Detail::RequireObject(j);
    for (glm::length_t i = 0; i < L; ++i) Detail::ReadComponent(j, kKeys[i], out[i], options);
  }
};

// {"x":..,"y":..,"z":..,"w":..}, the order a quaternion is usually written in.
template <class T, glm::qualifier Q>
struct Converter<glm::qua<T, Q>> {
  void Write(JsonWriter& w, const glm::qua<T, Q>& q) const {
    w.BeginObject();
    w.Key("x");
    Converter<T>{}.Write(w, q.x);
    w.Key("y");
    Converter<T>{}.Write(w, q.y);
    w.Key("z");
    Converter<T>{}.Write(w, q.z);
    w.Key("w");
    Converter<T>{}.Write(w, q.w);
    w.EndObject();
  }
  template <class J>
  void Read(const J& j, glm::qua<T, Q>& out, const ReadOptions& options) const {
    Detail::RequireObject(j);
    Detail::ReadComponent(j, "x", out.x, options);
    Detail::ReadComponent(j, "y", out.y, options);
    Detail::ReadComponent(j, "z", out.z, options);
    Detail::ReadComponent(j, "w", out.w, options);
  }
};

// {"r":..,"g":..,"b":..,"a":..}
template <>
struct Converter<Color> {
  void Write(JsonWriter& w, const Color& c) const {
    w.BeginObject();
    w.Key("r");
    w.Float(c.r);
    w.Key("g");
    w.Float(c.g);
    w.Key("b");
    w.Float(c.b);
    w.Key("a");
    w.Float(c.a);
    w.EndObject();
  }
  template <class J>
  void Read(const J& j, Color& out, const ReadOptions& options) const {
    Detail::RequireObject(j);
    Detail::ReadComponent(j, "r", out.r, options);
    Detail::ReadComponent(j, "g", out.g, options);
    Detail::ReadComponent(j, "b", out.b, options);
    Detail::ReadComponent(j, "a", out.a, options);
  }
};

}  // namespace TW::RH::Common::Json
