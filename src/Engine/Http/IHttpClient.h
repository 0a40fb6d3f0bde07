// The engine's HTTP service: GET requests run off the main thread, their completions come back on it.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Http/HttpRequest.h"

namespace TW::RH::Engine::Http {

class IHttpClient {
 public:
  // Called on the main thread once the request is done; the request is passed back for its response.
  using Completion = std::function<void(const HttpRequest&)>;

  virtual ~IHttpClient() = default;
  // Starts a GET. The returned request shows progress at once and can be aborted; `onDone` (may be empty)
  // runs on the main thread after IsDone() became true.
  [[nodiscard]] virtual std::shared_ptr<HttpRequest> Get(HttpRequestDef def, Completion onDone) = 0;
};

}  // namespace TW::RH::Engine::Http
