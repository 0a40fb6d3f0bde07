// Looks the player's country up once per run: the device's public address from an echo page, then that
// address's country from a geolocation service, stored in the rules layer's UserIpManager. It waits up
// to about 31 s for a network, makes up to ten tries of each request a second apart (game time), and
// gives up silently. The echo page's text is taken only when it is an IPv4 or IPv6 literal, and neither
// the address nor the country is ever written to the log. With either address empty it asks nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::TestIP {

struct IpInfo {
  std::string Ip;
  std::string Country;

  // Keys: ScenicLogic/IpLocation/IpLocationFields.cpp
  static const Json::Fields<IpInfo>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::TestIP

namespace TW::RH::ScenicLogic::IpLocation {

struct LocalIpResult {
  bool Success = false;
  std::string IP;
};
struct UserInfoIpResult {
  bool Success = false;
  TestIP::IpInfo IP;
};

// The two addresses, read from "Settings/IpLocation" (or "IpLocation.json" in the data folder, which
// replaces it). The geolocation address is a base ending in "/".
struct IpLocationSettings {
  static constexpr const char* kPackedPath = "Settings/IpLocation";
  static constexpr const char* kFileName = "IpLocation.json";

  std::string IpServiceAddress;
  std::string IpInfoServiceAddress;

  // Keys: ScenicLogic/IpLocation/IpLocationFields.cpp
  static const Json::Fields<IpLocationSettings>& JsonFields();
  [[nodiscard]] static IpLocationSettings Load(const Engine::Resources& resources,
                                               const std::filesystem::path& dataFolder, Engine::Log& log);
};

struct SceneLocationServices {
  // All must outlive the service. None without network.
  Engine::Http::IHttpClient* http = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // Whether the device has a network; the desktop's answer when unset.
  std::function<bool()> isNetworkReachable;
  // The rules layer's manager; none until the rules exist (the service waits for it).
  std::function<std::shared_ptr<CoreLogic::UserIP::UserIpManager>()> userIpManager;
};

class SceneLocationService {
 public:
  static constexpr int32_t TryCount = 10;
  static constexpr int32_t WaitForInternetTryCount = 30;
  // The largest answer taken from either service: 64 KiB.
  static constexpr size_t kMaxAnswerBytes = size_t{64} << 10;
  static constexpr double kRequestTimeoutSeconds = 30.0;

  SceneLocationService(SceneLocationServices services, IpLocationSettings settings);
  // Ends a lookup still running.
  ~SceneLocationService();
  SceneLocationService(const SceneLocationService&) = delete;
  SceneLocationService& operator=(const SceneLocationService&) = delete;

  // Runs the lookup detached (nothing when an address is empty).
  void Start();
  [[nodiscard]] Engine::Tasks::Task<> Process();
  [[nodiscard]] Engine::Tasks::Task<LocalIpResult> TryGetLocalIPAddress();
  [[nodiscard]] Engine::Tasks::Task<UserInfoIpResult> TryInitUserInfoByIp(std::string address);

  // The address in an echo page's text: what follows the first ":", less its first character, cut at the
  // first "<"; none when that is not an IPv4 or IPv6 literal.
  [[nodiscard]] static std::optional<std::string> CutEchoPage(std::string_view body);
  // The geolocation answer; none unless it is a JSON object (members matched without regard to case).
  [[nodiscard]] static std::optional<TestIP::IpInfo> ReadIpInfo(std::string_view body);
  // Whether some network interface other than loopback is up.
  [[nodiscard]] static bool DesktopNetworkReachable();

 private:
  // The body of a GET, or none on any failure (no log line names the address).
  [[nodiscard]] Engine::Tasks::Task<std::optional<std::string>> Get(std::string url);

  SceneLocationServices services_;
  IpLocationSettings settings_;
  Engine::Tasks::CancellationSource stop_;
};

}  // namespace TW::RH::ScenicLogic::IpLocation
