#include "ScenicLogic/Analytics/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Analytics {

namespace {

void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
    }
  }
  out.append(text.substr(plain));
  out += '"';
}

void AppendValue(std::string& out, const SinkValue& value) {
  switch (value.kind) {
    case SinkValue::Kind::Plain:
      AppendEscaped(out, value.text);
      return;
    case SinkValue::Kind::Text:
      out += "{\"s\":";
      AppendEscaped(out, value.text);
      out += '}';
      return;
    case SinkValue::Kind::Int:
      fmt::format_to(std::back_inserter(out), "{{\"i\":{}}}", value.integer);
      return;
    case SinkValue::Kind::Double:
      // JSON has no infinities or NaN: those go as text.
      if (value.number != value.number || value.number - value.number != 0.0) {
        out += "{\"d\":";
        AppendEscaped(out, fmt::format("{}", value.number));
        out += '}';
      } else {
        fmt::format_to(std::back_inserter(out), "{{\"d\":{}}}", value.number);
      }
      return;
  }
}

// The seq of the last whole line of `text`, or 0.
int64_t LastSeq(std::string_view text) {
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const size_t start = text.rfind('\n');
  const std::string_view line = start == std::string_view::npos ? text : text.substr(start + 1);
  constexpr std::string_view kSeq = "\"seq\":";
  const size_t at = line.find(kSeq);
  if (at == std::string_view::npos) return 0;
  const std::string number(line.substr(at + kSeq.size(), 20));
  return std::max<int64_t>(0, std::strtoll(number.c_str(), nullptr, 10));
}

// Up to the last `bytes` bytes of an open file.
std::string ReadTail(int fd, int64_t size, int64_t bytes) {
  const int64_t from = std::max<int64_t>(0, size - bytes);
  std::string text(static_cast<size_t>(size - from), '\0');
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pread(fd, text.data() + done, text.size() - done, from + static_cast<int64_t>(done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  text.resize(done);
  return text;
}

// The seq of the last whole line of a closed file, or 0 when it has none.
int64_t LastSeqOfFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  int64_t seq = 0;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    std::string tail = ReadTail(fd, info.st_size, 64 * 1024);
    const size_t end = tail.rfind('\n');
    if (end != std::string::npos) seq = LastSeq(std::string_view(tail).substr(0, end));
  }
  ::close(fd);
  return seq;
}

std::filesystem::path RotatedName(const std::filesystem::path& file) {
  std::filesystem::path rotated = file;
  rotated.replace_extension(".1.jsonl");
  return rotated;
}

}  // namespace

std::string SinkRecord::Param(std::string_view name) const {
  for (const auto& param : params) {
    if (param.key != name) continue;
    switch (param.value.kind) {
      case SinkValue::Kind::Plain:
      case SinkValue::Kind::Text:
        return param.value.text;
      case SinkValue::Kind::Int:
        return std::to_string(param.value.integer);
      case SinkValue::Kind::Double:
        return fmt::format("{}", param.value.number);
    }
  }
  return {};
}

std::string FormatSinkLine(std::string_view installId, std::string_view backend, const SinkRecord& record) {
  std::string line;
  line.reserve(128 + record.params.size() * 32);
  const std::string seq = std::to_string(record.seq);
  line += "{\"id\":";
  AppendEscaped(line, installId);
  line.pop_back();
  line += ':';
  line += seq;
  line += "\",\"seq\":";
  line += seq;
  line += ",\"backend\":";
  AppendEscaped(line, backend);
  line += ",\"op\":";
  AppendEscaped(line, record.op);
  if (!record.key.empty()) {
    line += ",\"key\":";
    AppendEscaped(line, record.key);
  }
  line += ",\"params\":[";
  bool first = true;
  for (const auto& param : record.params) {
    if (!first) line += ',';
    first = false;
    line += '[';
    AppendEscaped(line, param.key);
    line += ',';
    AppendValue(line, param.value);
    line += ']';
  }
  line += "]}";
  return line;
}

// ---- one file ----------------------------------------------------------------------------------------

void AnalyticsSink::Write(std::string_view op, std::string_view key, std::vector<SinkParam> params) {
  SinkRecord record{nextSeq_++, std::string(op), std::string(key), std::move(params)};
  if (owner_.options_.keepMirror) mirror_.push_back(record);
  owner_.Push(*this, std::move(record));
}

void AnalyticsSink::WritePlain(std::string_view op, std::string_view key,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
  std::vector<SinkParam> list;
  list.reserve(params.size());
  for (const auto& [name, value] : params)
    list.push_back({std::string(name), SinkValue::Plain(std::string(value))});
  Write(op, key, std::move(list));
}

// ---- the writer ----------------------------------------------------------------------------------------

AnalyticsSinks::AnalyticsSinks(AnalyticsSinksOptions options) : options_(std::move(options)) {
  if (!options_.dataFolder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
  }
  writer_ = std::thread([this] { Run(); });
}

AnalyticsSinks::~AnalyticsSinks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
  for (const auto& sink : sinks_)
    if (sink->fd_ >= 0) ::close(sink->fd_);
}

std::filesystem::path AnalyticsSinks::Folder() const {
  return options_.dataFolder / AnalyticsSinksOptions::kFolderName;
}

AnalyticsSink& AnalyticsSinks::Open(std::string_view fileName, std::string_view backend) {
  for (const auto& sink : sinks_)
    if (sink->name_ == fileName) return *sink;
  const std::filesystem::path file =
      options_.dataFolder.empty() ? std::filesystem::path() : Folder() / fmt::format("{}.jsonl", fileName);
  sinks_.push_back(std::unique_ptr<AnalyticsSink>(new AnalyticsSink(*this, std::string(fileName), std::string(backend), file)));
  AnalyticsSink& sink = *sinks_.back();
  if (file.empty()) return sink;

  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (options_.log) options_.log->Warning(fmt::format("Analytics: {} cannot be opened: {}", file.string(),
                                                        std::strerror(errno)));
    return sink;
  }
  struct stat info {};
  int64_t size = ::fstat(fd, &info) == 0 ? info.st_size : 0;
  int64_t lastSeq = 0;
  if (size > 0) {
    // Back from the end to the last newline: what follows it is a line a kill cut short.
    int64_t window = 64 * 1024;
    std::string tail;
    size_t end = std::string::npos;
    for (;;) {
      tail = ReadTail(fd, size, window);
      end = tail.rfind('\n');
      if (end != std::string::npos || window >= size) break;
      window *= 4;
    }
    const int64_t whole =
        end == std::string::npos ? 0 : size - static_cast<int64_t>(tail.size()) + static_cast<int64_t>(end) + 1;
    if (whole != size) {
      if (::ftruncate(fd, whole) != 0 && options_.log)
        options_.log->Warning(fmt::format("Analytics: the half line of {} cannot be cut off", file.string()));
      size = whole;
    }
    if (end != std::string::npos) lastSeq = LastSeq(std::string_view(tail).substr(0, end));
  }
  if (lastSeq == 0) lastSeq = LastSeqOfFile(RotatedName(file));
  sink.fd_ = fd;
  sink.size_ = size;
  sink.nextSeq_ = lastSeq + 1;
  return sink;
}

void AnalyticsSinks::Push(AnalyticsSink& sink, SinkRecord record) {
  if (sink.file_.empty()) return;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    // The writer takes the whole queue at once: it needs waking only when it found the queue empty.
    wake = queue_.empty();
    queue_.push_back({&sink, std::move(record)});
  }
  if (wake) wake_.notify_one();
  if (options_.log != nullptr && hasFailures_.load(std::memory_order_relaxed)) ReportFailures();
}

void AnalyticsSinks::ReportFailures() {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(mutex_);
    if (failures_.empty()) return;
    failures.swap(failures_);
    hasFailures_ = false;
  }
  for (const auto& failure : failures) options_.log->Warning(failure);
}

void AnalyticsSinks::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  lock.unlock();
  if (options_.log != nullptr) ReportFailures();
}

void AnalyticsSinks::Run() {
  std::deque<Pending> batch;
  std::string buffer;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything written
      batch.swap(queue_);
      busy_ = true;
    }
    // Whole lines of one file go out together, each line inside one write call.
    AnalyticsSink* current = nullptr;
    for (const auto& pending : batch) {
      if (pending.sink != current || buffer.size() >= kWriteChunkBytes) {
        if (current != nullptr) WriteLines(*current, buffer);
        buffer.clear();
        current = pending.sink;
      }
      if (current->fd_ < 0) continue;
      buffer += FormatSinkLine(options_.installId, current->backend_, pending.record);
      buffer += '\n';
    }
    if (current != nullptr) WriteLines(*current, buffer);
    buffer.clear();
    batch.clear();
  }
}

void AnalyticsSinks::GiveUp(AnalyticsSink& sink, std::string why) {
  if (sink.fd_ >= 0) ::close(sink.fd_);
  sink.fd_ = -1;
  std::lock_guard lock(mutex_);
  failures_.push_back(std::move(why));
  hasFailures_ = true;
}

void AnalyticsSinks::WriteLines(AnalyticsSink& sink, const std::string& lines) {
  if (sink.fd_ < 0 || lines.empty()) return;
  // One write for the lines; a short write (a full disk) goes on with the rest.
  size_t done = 0;
  while (done < lines.size()) {
    const ssize_t n = ::write(sink.fd_, lines.data() + done, lines.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      GiveUp(sink, fmt::format("Analytics: writing {} failed ({}); its lines are no longer kept",
                               sink.file_.string(), std::strerror(errno)));
      return;
    }
    done += static_cast<size_t>(n);
  }
  sink.size_ += static_cast<int64_t>(lines.size());
  if (sink.size_ <= options_.maxFileBytes) return;

  ::close(sink.fd_);
  sink.fd_ = -1;
  std::error_code error;
  std::filesystem::rename(sink.file_, RotatedName(sink.file_), error);
  if (error) {
    GiveUp(sink, fmt::format("Analytics: {} cannot be kept as its older copy: {}", sink.file_.string(),
                             error.message()));
    return;
  }
  sink.fd_ = ::open(sink.file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC | O_CLOEXEC, 0644);
  sink.size_ = 0;
  if (sink.fd_ < 0)
    GiveUp(sink, fmt::format("Analytics: {} cannot be started anew: {}", sink.file_.string(),
                             std::strerror(errno)));
}

}  // namespace TW::RH::ScenicLogic::Analytics
