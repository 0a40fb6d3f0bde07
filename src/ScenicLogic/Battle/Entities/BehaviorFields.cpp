/*
 * Converts animator parameter lists and number pairs to and from JSON, and supplies the value
 * checks that behaviours run after a read. The Read overloads for ordered and plain JSON forward
 * to shared templates, so both accept the same input. Failures travel as JsonReadError: each level
 * that catches one adds its own key or index and throws it on, which lets Describe print the full
 * path before the reason.
 */
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonConverters.h"

namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields {
namespace {

using Json::Converter;
using Json::FindKey;
using Json::JsonReadError;
using Json::ReadOptions;
using ScenicLogic::Common::AnimatorParameter;
using ScenicLogic::Common::AnimatorType;

// The value argument doubles as the default: an absent key returns it unchanged, and a present one
// is read over it.
template <class T, class J>
T ReadMember(const J& json, std::string_view key, T value, const ReadOptions& options) {
  if (const J* found = FindKey(json, key, options.caseInsensitiveKeys)) {
    try {
      Converter<T>{}.Read(*found, value, options);
    } catch (const JsonReadError& error) {
      throw error.WithinKey(key);
    }
  }
  return value;
}

template <class J>
AnimatorParameter ReadParameter(const J& json, const ReadOptions& options) {
  if (!json.is_object()) throw JsonReadError("expected an object");
  // Presence is tested separately because ReadMember would turn a missing type or key into an
  // empty string without an error.
  if (FindKey(json, "type", options.caseInsensitiveKeys) == nullptr)
    throw JsonReadError("missing").WithinKey("type");
  if (FindKey(json, "key", options.caseInsensitiveKeys) == nullptr)
    throw JsonReadError("missing").WithinKey("key");
  const std::string type = ReadMember(json, "type", std::string(), options);
  std::string key = ReadMember(json, "key", std::string(), options);
  // The literal passed to ReadMember picks both the type to convert to and the default, so an
  // "Int" entry without "value" yields 0.
  if (type == "Int") return {std::move(key), ReadMember(json, "value", int32_t{0}, options)};
  if (type == "Float") return {std::move(key), ReadMember(json, "value", 0.0f, options)};
  if (type == "Bool") return {std::move(key), ReadMember(json, "value", false, options)};
  // A "value" given for a trigger is not looked at.
  if (type == "Trigger") return AnimatorParameter(std::move(key));
  // Type names must match exactly: "int" ends up here even when the options ignore the case of
  // keys.
  throw JsonReadError("unknown animator parameter type \"" + type + "\"").WithinKey("type");
}

template <class J>
void ReadParameters(const J& json, std::vector<AnimatorParameter>& out, const ReadOptions& options) {
  // Clearing first makes null an empty list and drops earlier contents. If entry 2 fails, entries
  // 0 and 1 stay in out.
  out.clear();
  if (json.is_null()) return;
  if (!json.is_array()) throw JsonReadError("expected an array");
  for (size_t i = 0; i < json.size(); ++i) {
    try {
      out.push_back(ReadParameter(json[i], options));
    } catch (const JsonReadError& error) {
      // The inner error already carries the member's key, so adding the index here puts it in
      // front of that key in the path.
      throw error.WithinIndex(i);
    }
  }
}

template <class J>
void ReadPair(const J& json, TW::RH::Common::Vector2& out, const ReadOptions& options) {
  // Works on a copy and assigns out at the very end, so a failed read leaves the caller's pair
  // untouched.
  TW::RH::Common::Vector2 pair = out;
  if (json.is_array()) {
    if (json.size() != 2) throw JsonReadError("expected a pair of numbers");
    for (size_t i = 0; i < 2; ++i) {
      try {
        Converter<float>{}.Read(json[i], pair[static_cast<glm::length_t>(i)], options);
      } catch (const JsonReadError& error) {
        throw error.WithinIndex(i);
      }
    }
  } else if (json.is_object()) {
    // The current components serve as defaults: reading {"y": 6} over (1, 4) gives (1, 6).
    pair.x = ReadMember(json, "x", pair.x, options);
    pair.y = ReadMember(json, "y", pair.y, options);
  } else {
    throw JsonReadError("expected a pair of numbers");
  }
  // Placed after both branches so that it covers either form, including a component kept from the
  // old value.
  if (!std::isfinite(pair.x) || !std::isfinite(pair.y)) throw JsonReadError("must be a pair of numbers");
  out = pair;
}

}  // namespace

void AnimatorParametersConverter::Write(Json::JsonWriter& w,
                                        const std::vector<AnimatorParameter>& parameters) const {
  w.BeginArray();
  for (const AnimatorParameter& parameter : parameters) {
    w.BeginObject();
    w.Key("type");
    // These names must stay the same as the ones ReadParameter compares with, or a written list
    // could not be read back.
    switch (parameter.Type()) {
      case AnimatorType::Int:
        w.String("Int");
        break;
      case AnimatorType::Float:
        w.String("Float");
        break;
      case AnimatorType::Bool:
        w.String("Bool");
        break;
      case AnimatorType::Trigger:
        w.String("Trigger");
        break;
    }
    w.Key("key");
    w.String(parameter.Key());
    if (parameter.Type() != AnimatorType::Trigger) {
      w.Key("value");
      if (parameter.Type() == AnimatorType::Int) w.Int(parameter.IntValue());
      if (parameter.Type() == AnimatorType::Float) w.Float(parameter.FloatValue());
      if (parameter.Type() == AnimatorType::Bool) w.Bool(parameter.BoolValue());
    }
    w.EndObject();
  }
  w.EndArray();
}

void AnimatorParametersConverter::Read(const nlohmann::ordered_json& json,
                                       std::vector<AnimatorParameter>& out,
                                       const ReadOptions& options) const {
  ReadParameters(json, out, options);
}

void AnimatorParametersConverter::Read(const nlohmann::json& json, std::vector<AnimatorParameter>& out,
                                       const ReadOptions& options) const {
  ReadParameters(json, out, options);
}

void PairConverter::Write(Json::JsonWriter& w, const TW::RH::Common::Vector2& pair) const {
  // Pairs are written in the array form only; ReadPair takes that form as well as the object.
  w.BeginArray();
  w.Float(pair.x);
  w.Float(pair.y);
  w.EndArray();
}

void PairConverter::Read(const nlohmann::ordered_json& json, TW::RH::Common::Vector2& out,
                         const ReadOptions& options) const {
  ReadPair(json, out, options);
}

void PairConverter::Read(const nlohmann::json& json, TW::RH::Common::Vector2& out,
                         const ReadOptions& options) const {
  ReadPair(json, out, options);
}

void RequireFinite(const char* key, float value) {
  if (!std::isfinite(value)) throw JsonReadError("must be a number").WithinKey(key);
}

void RequireAtLeastZero(const char* key, float value) {
  // NaN compares false with everything, so the sign test alone would let it through; isfinite
  // stops it and the infinities.
  if (!std::isfinite(value) || value < 0.0f) throw JsonReadError("must be 0 or more").WithinKey(key);
}

void RequireAboveZero(const char* key, float value) {
  // Here 0 itself is refused, unlike in RequireAtLeastZero.
  if (!std::isfinite(value) || value <= 0.0f) throw JsonReadError("must be above 0").WithinKey(key);
}

void RequireAtLeast(const char* key, int32_t value, int32_t least) {
  // The limit is part of the message: a value of -1 with a least of 0 reports "must be 0 or more".
  if (value < least) throw JsonReadError("must be " + std::to_string(least) + " or more").WithinKey(key);
}

void RequireText(const char* key, const std::string& value, const char* what) {
  // The what argument completes the sentence, so "an aim" gives "must name an aim".
  if (value.empty()) throw JsonReadError(std::string("must name ") + what).WithinKey(key);
}

std::string Describe(const JsonReadError& error) {
  // An error raised outside any key has an empty path; returning the reason alone avoids a leading
  // space.
  return error.Path().empty() ? error.Reason() : error.Path() + " " + error.Reason();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields
