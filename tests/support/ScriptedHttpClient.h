// An HTTP client whose transfers the test drives byte by byte: progress, success with a file's content or a
// text as the body, and the end of aborted transfers as the back-end's thread would report it. Addresses
// given in `routes` are answered at once; with `failUnrouted` every other address fails as unreachable.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Http/IHttpClient.h"

namespace TW::RH::Tests {

class ScriptedHttpClient final : public Engine::Http::IHttpClient {
 public:
  using HttpRequest = Engine::Http::HttpRequest;
  using HttpRequestDef = Engine::Http::HttpRequestDef;
  using HttpResponse = Engine::Http::HttpResponse;

  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    Completion onDone;
    bool ended = false;
  };

  struct Route {
    std::string body;
    int64_t status = 200;
  };

  std::shared_ptr<HttpRequest> Get(HttpRequestDef def, Completion onDone) override {
    auto request = std::make_shared<HttpRequest>(std::move(def));
    transfers.push_back({request, std::move(onDone)});
    const std::string& url = request->Def().url;
    if (const auto it = routes.find(url); it != routes.end()) {
      Answer(transfers.size() - 1, it->second.body, it->second.status);
    } else if (failUnrouted) {
      End(transfers.back(), HttpResponse::Failure("could not connect"));
    }
    return request;
  }

  // Requests made for `url` so far.
  [[nodiscard]] int Requests(const std::string& url) const {
    int count = 0;
    for (const Transfer& transfer : transfers) count += transfer.request->Def().url == url ? 1 : 0;
    return count;
  }
  void Progress(size_t index, int64_t received, int64_t expected) {
    transfers.at(index).request->ReportProgress(received, expected);
  }
  // Ends the transfer with `body`: a success for a 2xx status, else a failure with that status.
  void Answer(size_t index, std::string body, int64_t status = 200) {
    Transfer& transfer = transfers.at(index);
    HttpResponse response;
    if (status >= 200 && status < 300) {
      response.success = true;
      response.status = status;
      response.body = std::move(body);
    } else {
      response = HttpResponse::Failure("HTTP error", status);
    }
    End(transfer, response);
  }

  void Receive(size_t index, int64_t bytes) { transfers.at(index).request->ReportProgress(bytes, -1); }
  void Succeed(size_t index, const std::filesystem::path& body) {
    Transfer& transfer = transfers.at(index);
    std::filesystem::copy_file(body, *transfer.request->Def().targetFile,
                               std::filesystem::copy_options::overwrite_existing);
    HttpResponse response;
    response.success = true;
    response.status = 200;
    End(transfer, response);
  }
  // Ends the transfer with an HTTP error status.
  void Fail(size_t index, int64_t status) {
    End(transfers.at(index), HttpResponse::Failure("HTTP error", status));
  }
  // What the back-end's thread does between frames: aborted transfers end, their files gone.
  void EndAborted() {
    for (Transfer& transfer : transfers) {
      if (transfer.ended || !transfer.request->AbortRequested()) continue;
      std::error_code ignored;
      if (transfer.request->Def().targetFile)
        std::filesystem::remove(*transfer.request->Def().targetFile, ignored);
      End(transfer, HttpResponse::Failure("aborted", 0, true));
    }
  }

  std::vector<Transfer> transfers;
  std::map<std::string, Route> routes;
  bool failUnrouted = false;

 private:
  static void End(Transfer& transfer, HttpResponse response) {
    transfer.ended = true;
    transfer.request->Complete(std::move(response));
    if (transfer.onDone) transfer.onDone(*transfer.request);
  }
};

}  // namespace TW::RH::Tests
