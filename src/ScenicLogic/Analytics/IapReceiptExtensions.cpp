/*
 * Unwraps a store receipt in two parses, since the payload is JSON kept as a text inside the outer
 * JSON, and throws at the first layer that does not fit.
 */
#include "ScenicLogic/Analytics/IapReceiptExtensions.h"

#include <stdexcept>

namespace TW::RH::ScenicLogic::Analytics {

nlohmann::json IapReceiptExtensions::Payload(std::string_view receipt) {
  const nlohmann::json outer = nlohmann::json::parse(receipt);
  if (!outer.is_object()) throw std::runtime_error("the receipt is not a JSON object");
  const auto payload = outer.find("Payload");
  if (payload == outer.end() || !payload->is_string()) throw std::runtime_error("the receipt has no Payload");
  nlohmann::json inner = nlohmann::json::parse(payload->get<std::string>());
  if (!inner.is_object()) throw std::runtime_error("the receipt's Payload is not a JSON object");
  return inner;
}

}  // namespace TW::RH::ScenicLogic::Analytics
