// The local stand-in of the analytics services' client libraries: each back-end writes what it would
// send as one JSON object per line to "analytics/<name>.jsonl" in the data folder, where a developer can
// read it. A line looks like
//
//   {"id":"<install id>:<seq>","seq":7,"backend":"AppMetrica","op":"event","key":"am_session_start",
//    "params":[["session_number","0"],...]}
//
// with the parameters in order (typed values of DevToDev as {"i":12}, {"d":2.5} or {"s":"abc"}).
//
// Files: each line is written inside one write call (whole lines of a file go out together) by a
// writer thread of its own, so a kill loses at most a half-written last line. Opening a file sets aside, in
// "<name>.jsonl.damaged", such a half line and any last line that does not read as the writer writes it
// (not JSON, invalid UTF-8, a `seq` that is no whole number from 1 to 2^63 - 2, where the numbers stop), and
// `seq` goes on from the last line that reads. A file above the size limit (8 MB, checked after each write)
// is kept as "<name>.1.jsonl" (one generation) and a new one starts. A file that cannot be opened or written
// is given up with one log line: the game never sees an analytics failure. Records can also be kept in
// memory, for tests.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::Analytics {

// One parameter value as a line holds it: a plain text, or a typed value of the DevToDev client.
struct SinkValue {
  enum class Kind : uint8_t { Plain, Text, Int, Double };
  Kind kind = Kind::Plain;
  std::string text;
  int64_t integer = 0;
  double number = 0.0;

  [[nodiscard]] static SinkValue Plain(std::string value) { return {Kind::Plain, std::move(value)}; }
  [[nodiscard]] static SinkValue Text(std::string value) { return {Kind::Text, std::move(value)}; }
  [[nodiscard]] static SinkValue Int(int64_t value) { return {Kind::Int, {}, value}; }
  [[nodiscard]] static SinkValue Double(double value) { return {Kind::Double, {}, 0, value}; }
  bool operator==(const SinkValue&) const = default;
};

struct SinkParam {
  std::string key;
  SinkValue value;
  bool operator==(const SinkParam&) const = default;
};

struct SinkRecord {
  int64_t seq = 0;
  std::string op;
  std::string key;
  std::vector<SinkParam> params;

  // The value of the first parameter named `name`, as text; empty when there is none.
  [[nodiscard]] std::string Param(std::string_view name) const;
};

class AnalyticsSinks;

// The file of one back-end. Made by AnalyticsSinks::Open; main thread only.
class AnalyticsSink {
 public:
  // Records one call of the client. `key` may be empty (then the line has no "key").
  void Write(std::string_view op, std::string_view key, std::vector<SinkParam> params = {});
  // A call whose parameters are all plain texts.
  void WritePlain(std::string_view op, std::string_view key,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> params);

  [[nodiscard]] const std::string& Backend() const { return backend_; }
  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  // The seq of the next line.
  [[nodiscard]] int64_t NextSeq() const { return nextSeq_; }
  // Every record written since it was opened, when the sinks keep a mirror.
  [[nodiscard]] const std::vector<SinkRecord>& Records() const { return mirror_; }
  void ClearRecords() { mirror_.clear(); }

 private:
  friend class AnalyticsSinks;
  AnalyticsSink(AnalyticsSinks& owner, std::string name, std::string backend, std::filesystem::path file)
      : owner_(owner), name_(std::move(name)), backend_(std::move(backend)), file_(std::move(file)) {}

  AnalyticsSinks& owner_;
  std::string name_;
  std::string backend_;
  std::filesystem::path file_;
  int64_t nextSeq_ = 1;
  std::vector<SinkRecord> mirror_;
  // Writer thread only.
  int fd_ = -1;
  int64_t size_ = 0;
};

struct AnalyticsSinksOptions {
  static constexpr int64_t kDefaultMaxFileBytes = 8 * 1024 * 1024;
  static constexpr std::string_view kFolderName = "analytics";

  // The files go in "<dataFolder>/analytics"; none writes no files (records stay in the mirror only).
  std::filesystem::path dataFolder;
  // The per-install identifier that each line's "id" starts with.
  std::string installId;
  int64_t maxFileBytes = kDefaultMaxFileBytes;
  // Keeps every record in memory as well (tests).
  bool keepMirror = false;
  // Where the sinks say that a file was given up; none says nothing. Main thread only.
  Engine::Log* log = nullptr;
};

// The writer thread and the files of every back-end.
class AnalyticsSinks {
 public:
  // Whole lines of one file written together, up to about this much.
  static constexpr size_t kWriteChunkBytes = 64 * 1024;

  explicit AnalyticsSinks(AnalyticsSinksOptions options);
  // Writes what is still queued, then closes the files.
  ~AnalyticsSinks();
  AnalyticsSinks(const AnalyticsSinks&) = delete;
  AnalyticsSinks& operator=(const AnalyticsSinks&) = delete;

  // The sink of the file "<fileName>.jsonl" whose lines name `backend`; the same sink for the same
  // file name. Opening cuts off a half-written last line and reads the last seq.
  AnalyticsSink& Open(std::string_view fileName, std::string_view backend);
  // Returns once every line queued so far is written (or given up).
  void Flush();

  [[nodiscard]] const AnalyticsSinksOptions& Options() const { return options_; }
  [[nodiscard]] std::filesystem::path Folder() const;

 private:
  friend class AnalyticsSink;
  struct Pending {
    AnalyticsSink* sink;
    SinkRecord record;
  };
  void Push(AnalyticsSink& sink, SinkRecord record);
  void Run();
  // Whole lines of one file, in one write call (a short write goes on with the rest).
  void WriteLines(AnalyticsSink& sink, const std::string& lines);
  void GiveUp(AnalyticsSink& sink, std::string why);
  void ReportFailures();

  AnalyticsSinksOptions options_;
  std::vector<std::unique_ptr<AnalyticsSink>> sinks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Pending> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  std::atomic<bool> hasFailures_ = false;
  std::thread writer_;
};

// The line a record makes, without its newline (what the writer appends).
[[nodiscard]] std::string FormatSinkLine(std::string_view installId, std::string_view backend,
                                         const SinkRecord& record);

}  // namespace TW::RH::ScenicLogic::Analytics
