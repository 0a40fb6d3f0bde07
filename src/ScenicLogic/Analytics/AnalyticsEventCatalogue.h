// The analytics events the manager builds from bus events, as one table (AnalyticsEventCatalogue.cpp):
// per row the bus event type, the event key, the parameter builders in order, the condition, and
// whether Firebase takes the key. A bus event with several rows sends them in table order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace TW::RH::ScenicLogic::Battle::Types {
class IWindowData;
}

namespace TW::RH::ScenicLogic::Analytics {

class AnalyticsManager;

struct AnalyticsEventCatalogue {
  // A row as tests and tools see it; `key` is empty for rows whose key depends on the event.
  struct RowInfo {
    std::type_index eventType;
    std::string_view key;
    bool toFirebase = true;
    bool direct = false;
    bool oncePerRun = false;
  };

  static constexpr size_t kMaxFeedbackLength = 500;

  [[nodiscard]] static std::vector<RowInfo> Rows();
  // Every key a row can send, the chosen ones included.
  [[nodiscard]] static std::vector<std::string_view> Keys();

  // "LootBoxWindowData" -> "LootBox": the window data record's type name without "WindowData";
  // empty for a record type the table does not know.
  [[nodiscard]] static std::string WindowName(std::type_index dataType);
  [[nodiscard]] static std::string WindowName(const std::shared_ptr<Battle::Types::IWindowData>& data);
  // The first `kMaxFeedbackLength` characters (UTF-8 code points) of a player's text.
  [[nodiscard]] static std::string CutFeedback(std::string_view text);

  static void Subscribe(AnalyticsManager& manager);
  static void UnSubscribe(AnalyticsManager& manager);
  template <class E>
  static void Dispatch(AnalyticsManager& manager, const E& e);
};

}  // namespace TW::RH::ScenicLogic::Analytics
