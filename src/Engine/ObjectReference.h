// Fields that refer to another object or component of the same template or scene, written in content
// as {"ref": "<id>"} where <id> is the "id" of an object or component entry. A component field may name
// an object; it then refers to that object's first component of the field's type.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/JsonConverters.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace TW::RH::Engine {

// The ids of the template being read. Only the content reader opens one; fields read outside any
// scope cannot hold references.
class ReferenceScope {
 public:
  explicit ReferenceScope(const std::unordered_map<std::string, Object*>& ids) : ids_(ids), outer_(current_) {
    current_ = this;
  }
  ReferenceScope(const ReferenceScope&) = delete;
  ReferenceScope& operator=(const ReferenceScope&) = delete;
  ~ReferenceScope() { current_ = outer_; }

  // Throws Common::Json::JsonReadError when `id` is unknown or names something that is not (and has no) T.
  template <class T>
  [[nodiscard]] static T* Resolve(std::string_view id) {
    if (current_ == nullptr) throw Common::Json::JsonReadError("references are only read from content");
    const auto it = current_->ids_.find(std::string(id));
    if (it == current_->ids_.end())
      throw Common::Json::JsonReadError("no object or component with id '" + std::string(id) + "'");
    if (auto* typed = dynamic_cast<T*>(it->second)) return typed;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* object = dynamic_cast<GameObject*>(it->second)) {
        if (auto* component = object->GetComponent<T>()) return component;
      }
    }
    throw Common::Json::JsonReadError("'" + std::string(id) + "' is not of the field's type");
  }

 private:
  const std::unordered_map<std::string, Object*>& ids_;
  ReferenceScope* outer_;
  static inline thread_local ReferenceScope* current_ = nullptr;
};

}  // namespace TW::RH::Engine

namespace TW::RH::Common::Json {

// null reads as no reference. Written as null: references live in content, not in saves.
template <class T>
struct Converter<Engine::Handle<T>> {
  void Write(JsonWriter& w, const Engine::Handle<T>&) const { w.Null(); }
  template <class J>
  void Read(const J& j, Engine::Handle<T>& out, const ReadOptions&) const {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    const auto ref = j.is_object() ? j.find("ref") : j.end();
    if (ref == j.end() || !ref->is_string()) throw JsonReadError("expected {\"ref\": \"<id>\"}");
    out = Engine::Handle<T>(
        Engine::ReferenceScope::Resolve<T>(ref->template get_ref<const typename J::string_t&>()));
  }
};

}  // namespace TW::RH::Common::Json
