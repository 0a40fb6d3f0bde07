// A tiny HTTP/1.1 file server on 127.0.0.1 for tests: serves bodies by path, answers 404 for the rest,
// can stall a response part-way until the test releases it or send it slowly, and counts requests per path.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace TW::RH::Tests {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0) {
      ::close(listenFd_);
      throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe(wakePipe_) != 0) throw std::runtime_error("pipe failed");
    acceptThread_ = std::thread([this] { AcceptLoop(); });
  }

  ~LocalHttpServer() { Stop(); }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  [[nodiscard]] uint16_t Port() const { return port_; }
  [[nodiscard]] std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Serves `body` with `status` at `path` (e.g. "/a/b.json").
  void Serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(body), status, -1, 0};
  }
  void ServeFile(const std::string& path, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    Serve(path, content.str());
  }
  // Announces the whole length of `body` but sends only its first `bytesBeforeStall` bytes, then holds the
  // connection until ReleaseStalls() (the rest is sent) or Stop().
  void Stall(const std::string& path, std::string body, int64_t bytesBeforeStall) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(body), 200, bytesBeforeStall, 0};
  }
  // Serves `body` at `path` at about `bytesPerSecond` (in slices every 100 ms), as a slow link would.
  void Throttle(const std::string& path, std::string body, int64_t bytesPerSecond) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(body), 200, -1, bytesPerSecond};
  }
  void ReleaseStalls() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }

  [[nodiscard]] int Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
  }
  // Connections that are currently held part-way by a stall.
  [[nodiscard]] int StalledConnections() const {
    std::lock_guard lock(mutex_);
    return stalled_;
  }
  // Connections the server holds back on purpose: stalled, or sending slowly. A connection whose client
  // has hung up stops counting within a tenth of a second.
  [[nodiscard]] int HeldConnections() const {
    std::lock_guard lock(mutex_);
    return held_;
  }
  // Waits until no connection is held back, as after every client that held one has hung up; false when
  // that takes more than ten seconds.
  [[nodiscard]] bool AwaitNoneHeld() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_ == 0; });
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    changed_.notify_all();
    const char byte = 0;
    (void)!::write(wakePipe_[1], &byte, 1);
    acceptThread_.join();
    for (auto& thread : connections_) thread.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
  }

 private:
  struct Route {
    std::string body;
    int status = 200;
    int64_t stallAfter = -1;
    int64_t bytesPerSecond = 0;  // 0: as fast as the socket takes it
  };

  void AcceptLoop() {
    for (;;) {
      pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
      ::poll(fds, 2, -1);
      if (fds[1].revents != 0) return;
      if ((fds[0].revents & POLLIN) == 0) continue;
      const int client = ::accept(listenFd_, nullptr, nullptr);
      if (client < 0) continue;
      connections_.emplace_back([this, client] {
        Handle(client);
        ::close(client);
      });
    }
  }

  static bool PeerClosed(int fd) {
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
  }

  // Counts a connection as held back on purpose while it lives; made and ended without the lock.
  struct Held {
    explicit Held(LocalHttpServer& server) : server(server) {
      std::lock_guard lock(server.mutex_);
      ++server.held_;
    }
    ~Held() {
      {
        std::lock_guard lock(server.mutex_);
        --server.held_;
      }
      server.changed_.notify_all();
    }
    LocalHttpServer& server;
  };

  static bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
      const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      size -= static_cast<size_t>(sent);
    }
    return true;
  }

  void Handle(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd pfd{fd, POLLIN, 0};
      if (::poll(&pfd, 1, 200) == 0) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        continue;
      }
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<size_t>(got));
    }
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);

    Route route{"", 404, -1, 0};
    {
      std::lock_guard lock(mutex_);
      ++requests_[path];
      if (const auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    const std::string reason = route.status == 200 ? "OK" : route.status == 404 ? "Not Found" : "Error";
    const std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reason +
                             "\r\nContent-Length: " + std::to_string(route.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    if (!SendAll(fd, head.data(), head.size())) return;
    size_t sentBytes = 0;
    if (route.stallAfter >= 0) {
      sentBytes = std::min(route.body.size(), static_cast<size_t>(route.stallAfter));
      if (!SendAll(fd, route.body.data(), sentBytes)) return;
      const Held held(*this);
      std::unique_lock lock(mutex_);
      ++stalled_;
      bool hungUp = false;
      while (
          !changed_.wait_for(lock, std::chrono::milliseconds(5), [this] { return released_ || stopping_; }))
        if ((hungUp = PeerClosed(fd))) break;
      --stalled_;
      if (stopping_ || hungUp) return;
    }
    if (route.bytesPerSecond > 0) {
      const Held held(*this);
      const size_t slice = static_cast<size_t>(std::max<int64_t>(route.bytesPerSecond / 10, 1));
      while (sentBytes < route.body.size()) {
        const size_t size = std::min(slice, route.body.size() - sentBytes);
        if (!SendAll(fd, route.body.data() + sentBytes, size)) return;
        sentBytes += size;
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) return;
      }
      return;
    }
    SendAll(fd, route.body.data() + sentBytes, route.body.size() - sentBytes);
  }

  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> requests_;
  int stalled_ = 0;
  int held_ = 0;
  bool released_ = false;
  bool stopping_ = false;
  std::thread acceptThread_;
  std::vector<std::thread> connections_;
};

}  // namespace TW::RH::Tests
