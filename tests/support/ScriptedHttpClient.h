// An HTTP client whose transfers the test drives byte by byte: progress, success with a file's content as
// the body, and the end of aborted transfers as the back-end's thread would report it.
#pragma once

#include <filesystem>
#include <memory>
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

  std::shared_ptr<HttpRequest> Get(HttpRequestDef def, Completion onDone) override {
    auto request = std::make_shared<HttpRequest>(std::move(def));
    transfers.push_back({request, std::move(onDone)});
    return request;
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
      std::filesystem::remove(*transfer.request->Def().targetFile, ignored);
      End(transfer, HttpResponse::Failure("aborted", 0, true));
    }
  }

  std::vector<Transfer> transfers;

 private:
  static void End(Transfer& transfer, HttpResponse response) {
    transfer.ended = true;
    transfer.request->Complete(std::move(response));
    if (transfer.onDone) transfer.onDone(*transfer.request);
  }
};

}  // namespace TW::RH::Tests
