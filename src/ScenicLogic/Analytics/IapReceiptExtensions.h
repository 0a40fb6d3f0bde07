// Reads a store receipt: a JSON object whose member "Payload" is a text holding a JSON object with
// the purchase data ("json") and its signature ("signature").
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TW::RH::ScenicLogic::Analytics {

struct IapReceiptExtensions {
  // The named member of the payload object. A malformed receipt, a missing "Payload" or section, or a
  // member of another type throws (nlohmann::json::exception or std::runtime_error).
  template <class T>
  [[nodiscard]] static T GetPurchaseInfo(std::string_view receipt, std::string_view section) {
    return Payload(receipt).at(std::string(section)).template get<T>();
  }
  [[nodiscard]] static std::string GetPurchaseData(std::string_view receipt) {
    return GetPurchaseInfo<std::string>(receipt, "json");
  }
  [[nodiscard]] static std::string GetPurchaseSignature(std::string_view receipt) {
    return GetPurchaseInfo<std::string>(receipt, "signature");
  }

 private:
  [[nodiscard]] static nlohmann::json Payload(std::string_view receipt);
};

}  // namespace TW::RH::ScenicLogic::Analytics
