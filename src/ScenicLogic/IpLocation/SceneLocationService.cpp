/*
 * Finds the player's country with two web requests and hands it to the user IP manager. Start
 * launches one coroutine, which waits for a network, reads the device's address from an echo page,
 * appends it to the second service address and takes the country from the JSON answer. The waits
 * for the network and for answers are limited in tries, and running out leaves the manager
 * untouched. Both requests go through Get, and the scheduler waits carry the token that the
 * destructor cancels.
 */
#include "ScenicLogic/IpLocation/SceneLocationService.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonText.h"
#include "ScenicLogic/ABTesting/DownloadUtility.h"
#include "ScenicLogic/Settings/SettingsFile.h"
#include "ScenicLogic/Utility/CompressionUtility.h"

namespace TW::RH::ScenicLogic::IpLocation {
namespace {

std::string_view Trim(std::string_view text) {
  // The cast is needed because isspace is undefined for negative char values.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool IsIpLiteral(const std::string& text) {
  // inet_pton reads up to the first NUL: whatever follows one would ride along unchecked.
  if (text.find('\0') != std::string::npos) return false;
  // Sixteen bytes fit an IPv6 address, the larger of the two results inet_pton may write here.
  unsigned char buffer[16];
  return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Percent-encodes each byte outside letters, digits and `-._~`: `::1` becomes `%3A%3A1`.
std::string UrlEncode(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~')
      out.push_back(c);
    else
      out += fmt::format("%{:02X}", u);
  }
  return out;
}

}  // namespace

IpLocationSettings IpLocationSettings::Load(const Engine::Resources& resources,
                                            const std::filesystem::path& dataFolder, Engine::Log& log) {
  return Settings::LoadSettingsFile<IpLocationSettings>(
      resources, dataFolder, kFileName, kPackedPath, log,
      "The country lookup's settings do not read ({}); nothing is asked");
}

SceneLocationService::SceneLocationService(SceneLocationServices services, IpLocationSettings settings)
    : services_(std::move(services)), settings_(std::move(settings)) {
  // Process calls this check without testing it, so an absent one must be filled in here.
  if (!services_.isNetworkReachable) services_.isNetworkReachable = &DesktopNetworkReachable;
}

SceneLocationService::~SceneLocationService() {
  // Process is not awaited by anyone and uses this object's members, so its pending waits are
  // cancelled before those members go.
  stop_.Cancel();
}

void SceneLocationService::Start() {
  // The second request needs the first one's answer, so with either address empty nothing is
  // asked.
  if (settings_.IpServiceAddress.empty() || settings_.IpInfoServiceAddress.empty()) return;
  Engine::Tasks::Forget(Process());
}

Engine::Tasks::Task<> SceneLocationService::Process() {
  Engine::Tasks::TaskScheduler& scheduler = *services_.scheduler;
  const auto token = stop_.Token();
  co_await scheduler.NextFrame(token);
  int32_t tries = 0;
  while (!services_.isNetworkReachable()) {
    co_await scheduler.Delay(1.0, Engine::Tasks::TimeKind::Game, token);
    // Tested after the increment: a limit of 2 passes at 1 and 2 and gives up at 3, after three
    // failed checks.
    if (++tries > WaitForInternetTryCount) co_return;
  }

  std::string address;
  tries = 0;
  for (;;) {
    co_await scheduler.Delay(1.0, Engine::Tasks::TimeKind::Game, token);
    ++tries;
    const LocalIpResult local = co_await TryGetLocalIPAddress();
    if (local.Success) {
      address = local.IP;
      break;
    }
    co_await scheduler.Delay(1.0, Engine::Tasks::TimeKind::Game, token);
    // `tries` counts requests, so the loop ends after TryCount of them: with 3, the test is 1 > 2,
    // 2 > 2, then 3 > 2. A failed round costs two delays, one on each side of the request.
    if (tries > TryCount - 1) break;
  }
  if (address.empty()) co_return;

  std::optional<TestIP::IpInfo> info;
  tries = 0;
  // Unlike the loop above, the first request goes out at once and a delay follows only a failure.
  while (tries <= TryCount - 1) {
    ++tries;
    UserInfoIpResult result = co_await TryInitUserInfoByIp(address);
    if (result.Success) {
      info = std::move(result.IP);
      break;
    }
    co_await scheduler.Delay(1.0, Engine::Tasks::TimeKind::Game, token);
  }
  // An answer that reads well but names no country counts as a success above, so it is not retried
  // and ends the lookup here.
  if (!info || info->Country.empty()) co_return;
  // The rules layer may still be starting.
  co_await scheduler.WaitUntil(
      [this] { return services_.userIpManager && services_.userIpManager() != nullptr; }, token);
  services_.userIpManager()->SetUserCountryInfo(info->Country);
}

// Fetches one address as text and answers none for a refused address, a missing client or a bad
// response, leaving retries to Process. The address is checked on each call, so a refused one logs
// an error at every try.
Engine::Tasks::Task<std::optional<std::string>> SceneLocationService::Get(std::string url) {
  if (!ABTesting::DownloadUtility::IsAllowedAddress(url)) {
    services_.log->Error("Location Service: a service address is neither https nor loopback");
    co_return std::nullopt;
  }
  if (services_.http == nullptr) co_return std::nullopt;
  Engine::Http::HttpRequestDef def =
      Engine::Http::HttpRequestDef::ToMemory(std::move(url), kRequestTimeoutSeconds);
  def.maxBodyBytes = static_cast<int64_t>(kMaxAnswerBytes);
  const auto request = services_.http->Get(std::move(def), {});
  // Seen ending at the earliest in the next frame, however fast the answer came.
  co_await services_.scheduler->NextFrame(stop_.Token());
  // Made before the co_await: GCC 12 destroys an owning capture of a lambda written inside it twice.
  std::function<bool()> done = [request] { return request->IsDone(); };
  co_await services_.scheduler->WaitUntil(std::move(done), stop_.Token());
  const Engine::Http::HttpResponse& response = request->Response();
  // The size is tested again on the finished body, so the bound does not rest on the client's
  // handling of maxBodyBytes.
  if (!response.success || response.body.size() > kMaxAnswerBytes ||
      !Utility::CompressionUtility::IsValidUtf8(response.body))
    co_return std::nullopt;
  co_return response.body;
}

Engine::Tasks::Task<LocalIpResult> SceneLocationService::TryGetLocalIPAddress() {
  const std::optional<std::string> body = co_await Get(settings_.IpServiceAddress);
  if (!body) co_return LocalIpResult{};
  std::optional<std::string> address = CutEchoPage(*body);
  // A page that arrives without a readable address is a failed try, just like a failed download.
  if (!address) co_return LocalIpResult{};
  co_return LocalIpResult{true, std::move(*address)};
}

Engine::Tasks::Task<UserInfoIpResult> SceneLocationService::TryInitUserInfoByIp(std::string address) {
  // The address is appended as it stands, so the setting must end exactly where the IP belongs,
  // for example in `/` or `ip=`.
  const std::optional<std::string> body = co_await Get(settings_.IpInfoServiceAddress + UrlEncode(address));
  if (!body) co_return UserInfoIpResult{};
  std::optional<TestIP::IpInfo> info = ReadIpInfo(*body);
  if (!info) co_return UserInfoIpResult{};
  services_.log->Info("Location Service: Ip = ; Country Code = ");
  co_return UserInfoIpResult{true, std::move(*info)};
}

// Cuts the address out of a page such as `Address: ::1</body>`: the text after the first colon is
// ` ::1</body>`, one character is dropped, and the cut at `<` leaves `::1`. Without a `<` the rest
// of the trimmed text is taken.
std::optional<std::string> SceneLocationService::CutEchoPage(std::string_view body) {
  const std::string_view text = Trim(body);
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  // The rest of the page after the label's colon: an IPv6 address holds colons of its own.
  std::string_view part = text.substr(first + 1);
  if (part.empty()) return std::nullopt;
  part.remove_prefix(1);
  part = part.substr(0, part.find('<'));
  std::string address(part);
  // A colon earlier in the markup would make the cut start in the wrong place; this check turns
  // such a result into none.
  if (!IsIpLiteral(address)) return std::nullopt;
  return address;
}

std::optional<TestIP::IpInfo> SceneLocationService::ReadIpInfo(std::string_view body) {
  try {
    // This parse only tests the shape: malformed text throws into the catch below, and valid JSON
    // that is no object, such as `[]`, is refused before the tolerant read.
    const nlohmann::json document = nlohmann::json::parse(body);
    if (!document.is_object()) return std::nullopt;
    return Json::ReadText<TestIP::IpInfo>(body, {.caseInsensitiveKeys = true, .tolerant = true});
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SceneLocationService::DesktopNetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Walks with its own pointer because freeifaddrs needs the head of the list; the first match
  // ends the loop without skipping the release.
  for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
    up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0 &&
         (entry->ifa_flags & IFF_RUNNING) != 0;
  }
  freeifaddrs(list);
  return up;
}

}  // namespace TW::RH::ScenicLogic::IpLocation
