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
// A class template declares its list as a record does; a Fields file defines the member and instantiates
// it for each type made of the template (`template const Fields<W<A>>& W<A>::JsonFields();`), or, for a
// template that files use with types of their own, a header beside it defines the member for them.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Json/FieldValueForm.h"
#include "Common/Json/Fields.h"
#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::Common::Json {

enum class FieldMode : uint8_t { Inherit, Strict, Tolerant };

template <class Owner, class Member, class Conv>
class FieldDescriptor {
 public:
  using OwnerType = Owner;
  using MemberType = Member;

  FieldDescriptor(std::string_view key, Member Owner::*member, Conv converter)
      : key_(key), member_(member), converter_(std::move(converter)) {}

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

  // The member's value, after its key (written by the list).
  void Write(JsonWriter& w, const Owner& owner) const { converter_.Write(w, owner.*member_); }

  // The member from `value`, its key's value. A value that does not fit throws JsonReadError when
  // `options` are strict; when tolerant the member goes back to its default, or its value before the read.
  template <class J>
  void ReadValue(const J& value, Owner& owner, const ReadOptions& options) const {
    Member& target = owner.*member_;
    // A member that cannot be copied (an owning pointer) falls back to empty. One call of the converter for
    // both modes keeps the code each field compiles to small.
    Member restore{};
    if constexpr (std::is_copy_assignable_v<Member>) {
      if (options.tolerant) restore = default_ ? *default_ : target;
    }
    try {
      converter_.Read(value, target, options);
    } catch (const JsonReadError&) {
      if (!options.tolerant) throw;
      target = std::move(restore);
    }
  }

  // An absent key: the default, if the field has one.
  void SetDefault(Owner& owner) const {
    if constexpr (std::is_copy_assignable_v<Member>) {
      if (default_) owner.*member_ = *default_;
    }
  }

 private:
  std::string_view key_;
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

// What a list does with one of its fields, for each type of field: the list's loops over its fields (the key
// lookup, the read modes, the keys written) are compiled once, in JsonFields.cpp, and reach each field's own
// work through these plain functions. A list is then one type whatever its fields, and a field compiles to a
// few small functions rather than to part of every loop of its record's list.
struct FieldOperations {
  void (*write)(const void* field, JsonWriter& w, const void* record);
  void (*read)(const void* field, const nlohmann::json& value, void* record, const ReadOptions& options);
  void (*readOrdered)(const void* field, const nlohmann::ordered_json& value, void* record,
                      const ReadOptions& options);
  void (*setDefault)(const void* field, void* record);
  void (*destroy)(const void* field);
};

// With the field's view, whose type depends on the record's: a list's fields all have the operations of
// its own record type T.
template <class T>
struct RecordFieldOperations {
  FieldOperations common;
  FieldView<T> (*view)(const void* field);
};
static_assert(std::is_standard_layout_v<RecordFieldOperations<int>>, "a list reaches `view` from `common`");

// One field of a list: its descriptor (owned by the table that holds it) and what is done with it.
struct ErasedField {
  const void* field = nullptr;
  const FieldOperations* operations = nullptr;
  std::string_view key;
  std::string renderedKey;
  FieldMode mode = FieldMode::Inherit;
  bool hasDefault = false;
};

// The fields of one list, in order; `record` is always of the list's own record type.
class FieldTable {
 public:
  FieldTable() = default;
  FieldTable(FieldTable&&) noexcept = default;
  FieldTable(const FieldTable&) = delete;
  FieldTable& operator=(const FieldTable&) = delete;
  FieldTable& operator=(FieldTable&&) = delete;
  ~FieldTable();

  void Reserve(size_t count);
  // Takes `field` (a descriptor that `operations` destroy) over, also when it throws.
  void Add(const void* field, const FieldOperations& operations, std::string_view key, FieldMode mode,
           bool hasDefault);

  void WriteMembers(JsonWriter& w, const void* record) const;
  void ReadMembers(const nlohmann::json& object, void* record, const ReadOptions& options) const;
  void ReadMembers(const nlohmann::ordered_json& object, void* record, const ReadOptions& options) const;

  [[nodiscard]] const std::vector<ErasedField>& Fields() const { return fields_; }

 private:
  template <class J>
  void Read(const J& object, void* record, const ReadOptions& options) const;

  std::vector<ErasedField> fields_;
};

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

// The functions of a field of type D in a list of T (whose records reach D's owner as a base or as itself).
template <class T, class D>
struct FieldFunctions {
  static void Write(const void* field, JsonWriter& w, const void* record) {
    static_cast<const D*>(field)->Write(w, *static_cast<const T*>(record));
  }
  template <class J>
  static void Read(const void* field, const J& value, void* record, const ReadOptions& options) {
    static_cast<const D*>(field)->ReadValue(value, *static_cast<T*>(record), options);
  }
  static void SetDefault(const void* field, void* record) {
    static_cast<const D*>(field)->SetDefault(*static_cast<T*>(record));
  }
  static FieldView<T> View(const void* field) { return ViewOf<T>(*static_cast<const D*>(field)); }
};

template <class D>
void DestroyField(const void* field) {
  delete static_cast<const D*>(field);
}

template <class T, class D>
inline constexpr RecordFieldOperations<T> kFieldOperations = {
    .common = {.write = &FieldFunctions<T, D>::Write,
               .read = &FieldFunctions<T, D>::template Read<nlohmann::json>,
               .readOrdered = &FieldFunctions<T, D>::template Read<nlohmann::ordered_json>,
               .setDefault = &FieldFunctions<T, D>::SetDefault,
               .destroy = &DestroyField<D>},
    .view = &FieldFunctions<T, D>::View,
};

template <class T, class D>
void AddField(FieldTable& table, D&& descriptor) {
  using Descriptor = std::remove_cvref_t<D>;
  const std::string_view key = descriptor.Key();
  const FieldMode mode = descriptor.Mode();
  const bool hasDefault = descriptor.DefaultValue().has_value();
  table.Add(new Descriptor(std::forward<D>(descriptor)), kFieldOperations<T, Descriptor>.common, key, mode,
            hasDefault);
}

template <class T, class... Descriptors>
[[nodiscard]] FieldTable TableOf(Descriptors&&... fields) {
  FieldTable table;
  table.Reserve(sizeof...(Descriptors));
  (AddField<T>(table, std::forward<Descriptors>(fields)), ...);
  return table;
}

// A derived list's base list, and the base's views, which the derived list's views of the base's fields
// point into; only tools that walk the fields need them, so they are made on the first walk.
template <class Base>
class BaseList {
 public:
  explicit BaseList(const Fields<Base>& list) : list_(&list) {}

  [[nodiscard]] const Fields<Base>& List() const { return *list_; }
  [[nodiscard]] const std::vector<FieldView<Base>>& Views() const {
    std::call_once(viewsMade_, [this] { views_ = AllViews(*list_); });
    return views_;
  }

 private:
  const Fields<Base>* list_;
  mutable std::once_flag viewsMade_;
  mutable std::vector<FieldView<Base>> views_;
};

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
template <class T, class Base>
class JsonFields final : public Fields<T> {
 public:
  JsonFields(const Fields<Base>& base, Detail::FieldTable table) requires(!std::is_void_v<Base>)
      : base_(base), table_(std::move(table)) {}
  explicit JsonFields(Detail::FieldTable table) requires std::is_void_v<Base> : table_(std::move(table)) {}

  void Write(JsonWriter& w, const T& value) const override {
    w.BeginObject();
    WriteMembers(w, value);
    w.EndObject();
  }
  void WriteMembers(JsonWriter& w, const T& value) const override {
    if constexpr (!std::is_void_v<Base>) base_.List().WriteMembers(w, value);
    table_.WriteMembers(w, &value);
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
      for (const auto& view : base_.Views()) visitor.Visit(ViewThrough<T>(view, Detail::AsBase{}));
    }
    for (const auto& field : table_.Fields()) {
      // Every field of this list was added with the operations of T (AddField): `common` is their first
      // member.
      const auto& operations = *reinterpret_cast<const Detail::RecordFieldOperations<T>*>(field.operations);
      visitor.Visit(operations.view(field.field));
    }
  }

  [[nodiscard]] size_t Count() const override {
    if constexpr (std::is_void_v<Base>) {
      return table_.Fields().size();
    } else {
      return base_.List().Count() + table_.Fields().size();
    }
  }

 private:
  struct NoBase {};

  template <class J>
  void ReadRecord(const J& json, T& value, const ReadOptions& options) const {
    Detail::RequireObject(json);
    ReadFields(json, value, options);
    if constexpr (ChecksAfterRead<T>) value.AfterJsonRead();
  }
  template <class J>
  void ReadFields(const J& json, T& value, const ReadOptions& options) const {
    if constexpr (!std::is_void_v<Base>) base_.List().ReadMembers(json, value, options);
    table_.ReadMembers(json, &value, options);
  }

  [[no_unique_address]] std::conditional_t<std::is_void_v<Base>, NoBase, Detail::BaseList<Base>> base_;
  Detail::FieldTable table_;
};

template <class T, class... Descriptors>
[[nodiscard]] JsonFields<T, void> MakeFields(Descriptors&&... fields) {
  return JsonFields<T, void>(Detail::TableOf<T>(std::forward<Descriptors>(fields)...));
}

// The base's fields first, then `fields`.
template <class T, class Base, class... Descriptors>
[[nodiscard]] JsonFields<T, Base> Extend(const Fields<Base>& base, Descriptors&&... fields) {
  static_assert(std::is_base_of_v<Base, T>, "Extend takes the fields of a base of T");
  return JsonFields<T, Base>(base, Detail::TableOf<T>(std::forward<Descriptors>(fields)...));
}

}  // namespace TW::RH::Common::Json
