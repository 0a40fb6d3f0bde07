// Field lists: one list per record type naming each member's JSON key, converter, default and read
// mode. The same list reads a record from nlohmann-json and writes it straight to compact text. A record's
// header declares its list (Fields.h); its feature's <Folder>Fields.cpp, the only kind of file that
// includes this one to make lists, defines it:
//
//   // Items/ItemState.h
//   enum class Rarity { Common, Rare };
//
//   struct ItemState {
//     int32_t id = 0;
//     std::string name;
//     Rarity rarity = Rarity::Common;
//     std::vector<float> weights;
//     std::optional<int64_t> boughtAt;
//     // Keys: Items/ItemsFields.cpp
//     static const Json::Fields<ItemState>& JsonFields();
//   };
//
//   // Items/ItemsFields.cpp
//   const Json::Fields<ItemState>& ItemState::JsonFields() {
//     using namespace TW::RH::Common::Json;
//     static const auto fields = MakeFields<ItemState>(
//         Field("id", &ItemState::id).Strict(),
//         Field("name", &ItemState::name),
//         Field("rarity", &ItemState::rarity, EnumByName<Rarity>()),
//         Field("weights", &ItemState::weights),
//         Field("boughtAt", &ItemState::boughtAt).Default(std::nullopt));
//     return fields;
//   }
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
// A class template's list stays in its header, as `static const auto& JsonFields() {...}`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Json/FieldValueForm.h"
#include "Common/Json/Fields.h"
#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::Common::Json {

enum class FieldMode : uint8_t { Inherit, Strict, Tolerant };

namespace Detail {

// One field's read: `target` from the member `key` of `object`, or the default when the key is absent; a
// value that does not fit fails (strict) or falls back (tolerant), as `mode` or the options say.
template <class J, class Member, class Conv>
void ReadField(const J& object, std::string_view key, FieldMode mode,
               const std::optional<Member>& defaultValue, const Conv& converter, Member& target,
               const ReadOptions& options) {
  constexpr bool kCopyable = std::is_copy_assignable_v<Member>;
  const J* value = FindKey(object, key, options.caseInsensitiveKeys);
  if (value == nullptr) {
    if constexpr (kCopyable) {
      if (defaultValue) target = *defaultValue;
    }
    return;
  }
  ReadOptions inner = options;
  if (mode != FieldMode::Inherit) inner.tolerant = mode == FieldMode::Tolerant;
  // What a tolerant read falls back to; a member that cannot be copied (an owning pointer) falls back to
  // empty. One call of the converter for both modes keeps the code each field compiles to small.
  Member restore{};
  if constexpr (kCopyable) {
    if (inner.tolerant) restore = defaultValue ? *defaultValue : target;
  }
  try {
    converter.Read(*value, target, inner);
  } catch (const JsonReadError& error) {
    if (!inner.tolerant) throw error.WithinKey(key);
    target = std::move(restore);
  }
}

}  // namespace Detail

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
    Detail::ReadField(object, key_, mode_, default_, converter_, owner.*member_, options);
  }

 private:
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

namespace Detail {

// The fields of a list, stored side by side rather than in a std::tuple: a tuple nests one level per
// element, so a record with forty fields made types (and debug names) that grew with the square of the
// count, and its reads compiled for half a minute.
template <size_t I, class Field>
struct FieldSlot {
  Field field;
};

// The field at `I` of a set, found by deduction from its slot.
template <size_t I, class Field>
const Field& FieldAt(const FieldSlot<I, Field>& slot) {
  return slot.field;
}

template <class Indices, class... Fields>
struct FieldSet;

template <size_t... I, class... Fields>
struct FieldSet<std::index_sequence<I...>, Fields...> : FieldSlot<I, Fields>... {
  explicit FieldSet(Fields... fields) : FieldSlot<I, Fields>{std::move(fields)}... {}

  template <class Fn>
  void ForEach(Fn&& fn) const {
    (fn(static_cast<const FieldSlot<I, Fields>&>(*this).field), ...);
  }
};

}  // namespace Detail

namespace Detail {

// The view a field gives tools that lay records out in cells (FieldValueForm.h).
template <class T, class Descriptor>
[[nodiscard]] FieldView<T> ViewOf(const Descriptor& descriptor) {
  using Member = typename Descriptor::MemberType;
  FieldView<T> view{.key = descriptor.Key()};
  if constexpr (kHasValueForm<Member>) {
    FieldType type = TypeOf<Member>();
    // A field whose converter carries the enumeration's names (EnumByName, EnumByNumber) lends them.
    if constexpr (std::is_enum_v<Member> && requires { descriptor.ValueConverter().names; }) {
      if (type.members.empty()) {
        for (const auto& entry : descriptor.ValueConverter().names)
          type.members.push_back({static_cast<int64_t>(entry.value), entry.name});
      }
    }
    view.type = std::move(type);
    view.set = {&descriptor, [](const void* field, T& record, const nlohmann::json& value) {
                  AssignValue(value, record.*static_cast<const Descriptor*>(field)->MemberPointer());
                }};
    view.get = {&descriptor, [](const void* field, const T& record) {
                  return ValueOf(record.*static_cast<const Descriptor*>(field)->MemberPointer());
                }};
  }
  return view;
}

// A derived record reaches its base's members as its own.
struct AsBase {
  template <class T>
  auto& operator()(T& record) const {
    return record;
  }
};

template <class T>
class ViewCollector final : public FieldVisitor<T> {
 public:
  void Visit(const FieldView<T>& field) override { views.push_back(field); }
  std::vector<FieldView<T>> views;
};

}  // namespace Detail

// The views of a list's fields, kept by a list that lends them to its own (ViewThrough).
template <class T>
[[nodiscard]] std::vector<FieldView<T>> AllViews(const Fields<T>& fields) {
  Detail::ViewCollector<T> collect;
  fields.ForEachField(collect);
  return std::move(collect.views);
}

// A record's field list: `Base` is void, or the record's base whose list (a Fields<Base>, which must outlive
// this one) comes first.
template <class T, class Base, class... Descriptors>
class JsonFields final : public Fields<T> {
 public:
  explicit JsonFields(const Fields<Base>* base, Descriptors... fields) requires(!std::is_void_v<Base>)
      : base_(base), baseViews_(AllViews(*base)), fields_(std::move(fields)...) {}
  explicit JsonFields(Descriptors... fields) requires std::is_void_v<Base> : fields_(std::move(fields)...) {}

  void Write(JsonWriter& w, const T& value) const override {
    w.BeginObject();
    WriteMembers(w, value);
    w.EndObject();
  }
  void WriteMembers(JsonWriter& w, const T& value) const override {
    if constexpr (!std::is_void_v<Base>) base_->WriteMembers(w, value);
    fields_.ForEach([&](const auto& field) { field.Write(w, value); });
  }

  void Read(const nlohmann::json& json, T& value, const ReadOptions& options) const override {
    ReadRecord(json, value, options);
  }
  void Read(const nlohmann::ordered_json& json, T& value, const ReadOptions& options) const override {
    ReadRecord(json, value, options);
  }
  void ReadMembers(const nlohmann::json& json, T& value, const ReadOptions& options) const override {
    ReadFields(json, value, options);
  }
  void ReadMembers(const nlohmann::ordered_json& json, T& value, const ReadOptions& options) const override {
    ReadFields(json, value, options);
  }

  void ForEachField(FieldVisitor<T>& visitor) const override {
    if constexpr (!std::is_void_v<Base>) {
      for (const auto& view : baseViews_) visitor.Visit(ViewThrough<T>(view, Detail::AsBase{}));
    }
    fields_.ForEach([&](const auto& field) { visitor.Visit(Detail::ViewOf<T>(field)); });
  }

  [[nodiscard]] size_t Count() const override {
    if constexpr (std::is_void_v<Base>) {
      return sizeof...(Descriptors);
    } else {
      return base_->Count() + sizeof...(Descriptors);
    }
  }

 private:
  struct NoBase {};
  using BaseList = std::conditional_t<std::is_void_v<Base>, NoBase, Fields<Base>>;
  using BaseViews = std::conditional_t<std::is_void_v<Base>, NoBase, std::vector<FieldView<Base>>>;

  template <class J>
  void ReadRecord(const J& json, T& value, const ReadOptions& options) const {
    if (!json.is_object()) throw JsonReadError("expected an object");
    ReadFields(json, value, options);
    if constexpr (ChecksAfterRead<T>) value.AfterJsonRead();
  }
  template <class J>
  void ReadFields(const J& json, T& value, const ReadOptions& options) const {
    if constexpr (!std::is_void_v<Base>) base_->ReadMembers(json, value, options);
    fields_.ForEach([&](const auto& field) { field.Read(json, value, options); });
  }

  const BaseList* base_ = nullptr;
  // The base's views, which this list's views of the base's fields point into.
  BaseViews baseViews_;
  Detail::FieldSet<std::index_sequence_for<Descriptors...>, Descriptors...> fields_;
};

template <class T, class... Descriptors>
[[nodiscard]] JsonFields<T, void, Descriptors...> MakeFields(Descriptors... fields) {
  return JsonFields<T, void, Descriptors...>(std::move(fields)...);
}

// The base's fields first, then `fields`.
template <class T, class Base, class... Descriptors>
[[nodiscard]] JsonFields<T, Base, Descriptors...> Extend(const Fields<Base>& base, Descriptors... fields) {
  static_assert(std::is_base_of_v<Base, T>, "Extend takes the fields of a base of T");
  return JsonFields<T, Base, Descriptors...>(&base, std::move(fields)...);
}

}  // namespace TW::RH::Common::Json
