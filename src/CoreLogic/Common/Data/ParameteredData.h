// The base of definitions rows that carry named text parameters (JSON key "parameters"), parsed on
// demand and cached per key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Common::Data {

class ParameteredData {
 public:
  using ParameterMap = std::unordered_map<std::string, std::string>;

  ParameteredData() = default;
  explicit ParameteredData(std::optional<ParameterMap> parameters) : parameters_(std::move(parameters)) {}
  virtual ~ParameteredData() = default;
  ParameteredData(const ParameteredData&) = default;
  ParameteredData& operator=(const ParameteredData&) = default;
  ParameteredData(ParameteredData&&) = default;
  ParameteredData& operator=(ParameteredData&&) = default;

  // Each throws when the key is absent (or the row has no parameters), or when the text does not parse.
  [[nodiscard]] int32_t GetIntParam(const std::string& key) const;
  [[nodiscard]] float GetFloatParam(const std::string& key) const;
  // The default is cached under the key when the parameter is absent or does not parse.
  [[nodiscard]] float GetFloatParam(const std::string& key, float defaultValue) const;
  [[nodiscard]] const std::string& GetStringParam(const std::string& key) const;
  // True when the parameter exists and reads "True" or "False" (any case, surrounding white space).
  [[nodiscard]] bool TryGetBoolParam(const std::string& key, bool& value) const;

  // The row's class name without namespace, for error messages.
  [[nodiscard]] virtual std::string_view TypeName() const { return "ParameteredData"; }

  // Absent when the document had no "parameters" entry.
  std::optional<ParameterMap> parameters_;

  // Keys: CoreLogic/Common/CommonFields.cpp
  static const Json::Fields<ParameteredData>& JsonFields();

 private:
  [[nodiscard]] const std::string& GetParameter(const std::string& key) const;
  [[nodiscard]] const std::string* TryGetParameter(const std::string& key) const;

  mutable std::unordered_map<std::string, int32_t> parsedInts_;
  mutable std::unordered_map<std::string, float> parsedFloats_;
};

// Invariant-culture number reading as the parameters use it.
[[nodiscard]] std::optional<int32_t> ParseInvariantInt(std::string_view text);
// `allowThousands` lets "," stand as a group separator in the integer part ("1,5" is 15).
[[nodiscard]] std::optional<float> ParseInvariantFloat(std::string_view text, bool allowThousands);
[[nodiscard]] std::optional<bool> ParseInvariantBool(std::string_view text);

}  // namespace TW::RH::CoreLogic::Common::Data
