// Field lists: one list per record type naming each member's JSON key, converter, default and read
// mode. The same list reads a record from nlohmann-json and writes it straight to compact text.
//
//   enum class Rarity { Common, Rare };
//   inline constexpr Json::EnumName<Rarity> kRarityNames[] = {{Rarity::Common, "Common"}, {Rarity::Rare,
//   "Rare"}};
//
//   struct ItemState {
//     int32_t id = 0;
//     std::string name;
//     Rarity rarity = Rarity::Common;
//     std::vector<float> weights;
//     std::optional<int64_t> boughtAt;
//
//     static const auto& JsonFields() {
//       using namespace TW::RH::Common::Json;
//       static const auto fields = MakeFields<ItemState>(
//           Field("id", &ItemState::id).Strict(),
//           Field("name", &ItemState::name),
//           Field("rarity", &ItemState::rarity, EnumByName(kRarityNames)),
//           Field("weights", &ItemState::weights),
//           Field("boughtAt", &ItemState::boughtAt).Default(std::nullopt));
//       return fields;
//     }
//   };
//
//   std::string text = Json::Write(item);                        // {"id":1,"name":"a",...}
//   ItemState back = Json::ReadText<ItemState>(text, {.caseInsensitiveKeys = true, .tolerant = true});
//
// Reading: unknown keys are ignored; an absent key leaves the member as constructed, or sets the
// field's Default when it has one. A value that does not fit throws JsonReadError from a strict
// field; in a tolerant field the member goes back to its Default (or its value before the read).
// A nested strict field fails its record, which the nearest tolerant field or list drops.
// After its fields a record may check itself in `void AfterJsonRead()`; a JsonReadError thrown
// there fails the record like a bad value.
// Writing: every field, in list order, nulls included. Keys must be literals (they are kept as
// string_view). A derived record lists its base's fields first with Extend(Base::JsonFields(), ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::Common::Json {

enum class FieldMode : uint8_t { Inherit, Strict, Tolerant };

template <class Owner, class Member, class Conv>
class FieldDescriptor {
 public:
  using OwnerType = Owner;
  using MemberType = Member;

  FieldDescriptor(std::string_view key, Member Owner::*member, Conv converter)
      : key_(key),
        renderedKey_(JsonWriter::RenderKey(key)),
        member_(member),
        converter_(std::move(converter)) {}

  // A bad value here fails the enclosing record, whatever the read's options say.
  [[nodiscard]] FieldDescriptor Strict() const {
    FieldDescriptor copy = *this;
    copy.mode_ = FieldMode::Strict;
    return copy;
  }
  // A bad value here leaves the member at its default, whatever the read's options say.
  [[nodiscard]] FieldDescriptor Tolerant() const {
    FieldDescriptor copy = *this;
    copy.mode_ = FieldMode::Tolerant;
    return copy;
  }
  // The value an absent key or (tolerantly) a bad value sets.
  [[nodiscard]] FieldDescriptor Default(Member value) const {
    FieldDescriptor copy = *this;
    copy.default_ = std::move(value);
    return copy;
  }

  [[nodiscard]] std::string_view Key() const { return key_; }
  [[nodiscard]] Member Owner::*MemberPointer() const { return member_; }
  [[nodiscard]] const Conv& ValueConverter() const { return converter_; }
  [[nodiscard]] FieldMode Mode() const { return mode_; }
  [[nodiscard]] const std::optional<Member>& DefaultValue() const { return default_; }

  void Write(JsonWriter& w, const Owner& owner) const {
    w.RenderedKey(renderedKey_);
    converter_.Write(w, owner.*member_);
  }

  template <class J>
  void Read(const J& object, Owner& owner, const ReadOptions& options) const {
    Member& target = owner.*member_;
    const J* value = FindKey(object, key_, options.caseInsensitiveKeys);
    if (value == nullptr) {
      if constexpr (kCopyable) {
        if (default_) target = *default_;
      }
      return;
    }
    ReadOptions inner = options;
    if (mode_ != FieldMode::Inherit) inner.tolerant = mode_ == FieldMode::Tolerant;
    if (!inner.tolerant) {
      try {
        converter_.Read(*value, target, inner);
      } catch (const JsonReadError& error) {
        throw error.WithinKey(key_);
      }
      return;
    }
    // A member that cannot be copied (an owning pointer) falls back to empty.
    Member restore{};
    if constexpr (kCopyable) restore = default_ ? *default_ : target;
    try {
      converter_.Read(*value, target, inner);
    } catch (const JsonReadError&) {
      target = std::move(restore);
    }
  }

 private:
  static constexpr bool kCopyable = std::is_copy_assignable_v<Member>;
  std::string_view key_;
  std::string renderedKey_;
  Member Owner::*member_;
  Conv converter_;
  std::optional<Member> default_;
  FieldMode mode_ = FieldMode::Inherit;
};

// A field with the member type's own Converter.
template <class Owner, class Member>
[[nodiscard]] auto Field(std::string_view key, Member Owner::*member) {
  return FieldDescriptor<Owner, Member, Converter<Member>>(key, member, Converter<Member>{});
}

// A field with a converter of its own (EnumByName, ListOf(Polymorphic(...)), MapOf(...)).
template <class Owner, class Member, class Conv>
[[nodiscard]] auto Field(std::string_view key, Member Owner::*member, Conv converter) {
  return FieldDescriptor<Owner, Member, Conv>(key, member, std::move(converter));
}

template <class T>
concept ChecksAfterRead = requires(T& v) {
  v.AfterJsonRead();
};

template <class T, class... Fields>
class JsonFields {
 public:
  explicit JsonFields(std::tuple<Fields...> fields) : fields_(std::move(fields)) {}

  void Write(JsonWriter& w, const T& value) const {
    w.BeginObject();
    WriteMembers(w, value);
    w.EndObject();
  }
  // The members without the braces, for writers that add members of their own ("$type").
  void WriteMembers(JsonWriter& w, const T& value) const {
    std::apply([&](const auto&... field) { (field.Write(w, value), ...); }, fields_);
  }

  template <class J>
  void Read(const J& json, T& value, const ReadOptions& options) const {
    if (!json.is_object()) throw JsonReadError("expected an object");
    std::apply([&](const auto&... field) { (field.Read(json, value, options), ...); }, fields_);
    if constexpr (ChecksAfterRead<T>) value.AfterJsonRead();
  }

  // Calls `fn(field)` for every descriptor in list order (tools that list keys or columns).
  template <class Fn>
  void ForEach(Fn&& fn) const {
    std::apply([&](const auto&... field) { (fn(field), ...); }, fields_);
  }

  [[nodiscard]] const std::tuple<Fields...>& Descriptors() const { return fields_; }
  [[nodiscard]] static constexpr size_t Count() { return sizeof...(Fields); }

 private:
  std::tuple<Fields...> fields_;
};

template <class T, class... Fields>
[[nodiscard]] JsonFields<T, Fields...> MakeFields(Fields... fields) {
  return JsonFields<T, Fields...>(std::tuple<Fields...>(std::move(fields)...));
}

// The base's fields first, then `fields`.
template <class T, class Base, class... BaseFields, class... Fields>
[[nodiscard]] JsonFields<T, BaseFields..., Fields...> Extend(const JsonFields<Base, BaseFields...>& base,
                                                             Fields... fields) {
  static_assert(std::is_base_of_v<Base, T>, "Extend takes the fields of a base of T");
  return JsonFields<T, BaseFields..., Fields...>(
      std::tuple_cat(base.Descriptors(), std::tuple<Fields...>(std::move(fields)...)));
}

// ---- entry points --------------------------------------------------------------------------------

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
