#include "ScenicLogic/Analytics/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Utf8.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Analytics {

namespace {

// The largest seq a line holds: the numbers stop there (the sequence never wraps), and a line above it is
// none the writer wrote.
constexpr int64_t kLastSeq = std::numeric_limits<int64_t>::max() - 1;

// A text as a JSON string; bytes that are no UTF-8 go as U+FFFD, so that every line reads back.
void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t length = TW::RH::Common::Utf8::SequenceLength(text, i);
      if (length > 0) {
        i += length - 1;
        continue;
      }
      out.append(text.substr(plain, i - plain));
      out += "\xef\xbf\xbd";
      plain = i + 1;
      continue;
    }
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

// The seq of one whole line, if the line is what the writer writes: a JSON object (valid UTF-8, no NaN)
// whose "seq" is a whole number from 1 to kLastSeq.
std::optional<int64_t> SeqOf(std::string_view line) {
  const auto json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto it = json.find("seq");
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(kLastSeq)) return std::nullopt;
  const auto seq = it->get<int64_t>();
  if (seq < 1 || seq > kLastSeq) return std::nullopt;
  return seq;
}

// Up to the last `bytes` bytes of the first `size` bytes of an open file.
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

// The line that ends the first `size` (> 0) bytes of an open file: where it starts, its text without the
// newline, and whether it has one (a line without is a write cut short).
struct LastLine {
  int64_t start = 0;
  std::string text;
  bool whole = false;
};
LastLine ReadLastLine(int fd, int64_t size) {
  for (int64_t window = 64 * 1024;; window *= 4) {
    std::string tail = ReadTail(fd, size, window);
    const bool whole = !tail.empty() && tail.back() == '\n';
    const size_t bodyEnd = whole ? tail.size() - 1 : tail.size();
    const size_t newline = std::string_view(tail).substr(0, bodyEnd).rfind('\n');
    if (newline == std::string::npos && window < size) continue;
    const size_t from = newline == std::string::npos ? 0 : newline + 1;
    return {size - static_cast<int64_t>(tail.size()) + static_cast<int64_t>(from),
            tail.substr(from, bodyEnd - from), whole};
  }
}

// The seq of the last line of a closed file, or 0 when it has none that reads.
int64_t LastSeqOfFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  int64_t seq = 0;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    const LastLine last = ReadLastLine(fd, info.st_size);
    if (last.whole) seq = SeqOf(last.text).value_or(0);
  }
  ::close(fd);
  return seq;
}

std::filesystem::path DamagedName(const std::filesystem::path& file) {
  std::filesystem::path damaged = file;
  damaged += ".damaged";
  return damaged;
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
  SinkRecord record{nextSeq_, std::string(op), std::string(key), std::move(params)};
  if (nextSeq_ < kLastSeq) ++nextSeq_;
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
  sinks_.push_back(std::unique_ptr<AnalyticsSink>(
      new AnalyticsSink(*this, std::string(fileName), std::string(backend), file)));
  AnalyticsSink& sink = *sinks_.back();
  if (file.empty()) return sink;

  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (options_.log)
      options_.log->Warning(
          fmt::format("Analytics: {} cannot be opened: {}", file.string(), std::strerror(errno)));
    return sink;
  }
  struct stat info {};
  int64_t size = ::fstat(fd, &info) == 0 ? info.st_size : 0;
  int64_t lastSeq = 0;
  // Back from the end to the last line that reads: a line a kill cut short, or one the writer could not
  // have written (damage), is set aside in "<name>.jsonl.damaged", so the file goes on from a good line.
  std::vector<std::string> aside;
  bool damage = false;
  int64_t whole = size;
  while (whole > 0) {
    LastLine last = ReadLastLine(fd, whole);
    damage = damage || last.whole;
    if (last.whole) {
      if (const auto seq = SeqOf(last.text)) {
        lastSeq = *seq;
        break;
      }
    }
    aside.push_back(std::move(last.text));
    whole = last.start;
  }
  if (!aside.empty()) {
    std::string lines;
    for (auto it = aside.rbegin(); it != aside.rend(); ++it) (lines += *it) += '\n';
    const int damaged = ::open(DamagedName(file).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const bool kept =
        damaged >= 0 && ::write(damaged, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    if (damaged >= 0) ::close(damaged);
    if (kept && ::ftruncate(fd, whole) == 0) {
      size = whole;
      const std::string told =
          fmt::format("Analytics: {} line(s) of {} do not read; set aside in {}", aside.size(),
                      file.filename().string(), DamagedName(file).filename().string());
      // A half line alone is what a kill leaves: expected, so only a warning.
      if (options_.log && damage) options_.log->Error(told);
      if (options_.log && !damage) options_.log->Warning(told);
    } else {
      // Nothing is cut off that is not kept: the file is given up for this run instead.
      if (options_.log)
        options_.log->Error(fmt::format(
            "Analytics: the damaged end of {} cannot be set aside; the file is not written", file.string()));
      ::close(fd);
      return sink;
    }
  }
  if (lastSeq == 0) lastSeq = LastSeqOfFile(RotatedName(file));
  sink.fd_ = fd;
  sink.size_ = size;
  sink.nextSeq_ = lastSeq < kLastSeq ? lastSeq + 1 : kLastSeq;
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
