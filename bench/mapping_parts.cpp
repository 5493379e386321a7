#include "mapping_parts.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace plosk::bench {
namespace {

constexpr std::chrono::milliseconds kSampleEvery{5};
// How far the resident set rises before the mappings are read again: the last reading lies within this of the peak.
constexpr long kStepKb = 1024;
// glibc reserves each heap arena but the first as 64 MB, aligned to its size, and maps it in as it grows, so that its
// used part lies just before the reserved rest.
constexpr uintptr_t kArenaBytes = uintptr_t{64} << 20;
// A block that malloc maps on its own begins with its size, the whole of the mapping, marked with this bit.
constexpr uint64_t kMappedByMalloc = 2;
constexpr uintptr_t kSmallestMallocMapping = uintptr_t{128} << 10;

std::string ProcFile(pid_t process, const char* name) { return "/proc/" + std::to_string(process) + "/" + name; }

long ResidentKb(pid_t process) {
  FILE* file = std::fopen(ProcFile(process, "statm").c_str(), "r");
  if (file == nullptr) return -1;
  long size = 0, resident = -1;
  if (std::fscanf(file, "%ld %ld", &size, &resident) != 2) resident = -1;
  std::fclose(file);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Mapping {
  uintptr_t start = 0, end = 0;
  std::string permissions, path;
  long residentKb = 0;
  bool IsAnonymous() const { return path.empty(); }
};

std::vector<Mapping> ReadMappings(pid_t process) {
  std::ifstream smaps(ProcFile(process, "smaps"));
  std::vector<Mapping> mappings;
  for (std::string line; std::getline(smaps, line);) {
    if (line.starts_with("Rss:")) {
      if (!mappings.empty()) mappings.back().residentKb = std::stol(line.substr(4));
      continue;
    }
    // A mapping's first line begins with its range in hexadecimal; its fields' lines begin with a capital name.
    const size_t dash = line.find('-');
    if (dash == std::string::npos || dash == 0 || line.find(':') < dash) continue;
    Mapping& mapping = mappings.emplace_back();
    std::istringstream fields(line);
    std::string range, offset, device, inode;
    fields >> range >> mapping.permissions >> offset >> device >> inode;
    mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
    std::getline(fields >> std::ws, mapping.path);
  }
  return mappings;
}

// How much of an anonymous mapping is blocks that malloc mapped on their own, walked from its start: the kernel joins
// neighbouring mappings of the same kind into one.
uintptr_t MallocMappedBytes(int memory, const Mapping& mapping, std::map<long, int>& blocks) {
  uintptr_t at = mapping.start;
  while (at + kSmallestMallocMapping <= mapping.end) {
    uint64_t header[2] = {};
    if (pread(memory, header, sizeof header, static_cast<off_t>(at)) != sizeof header) break;
    const uint64_t size = header[1] & ~uint64_t{7};
    if ((header[1] & kMappedByMalloc) == 0 || size < kSmallestMallocMapping || at + size > mapping.end) break;
    ++blocks[static_cast<long>(size / 1024)];
    at += size;
  }
  return at - mapping.start;
}

std::string FileName(const std::string& path) {
  return std::filesystem::path(path.substr(0, path.find(" (deleted)"))).filename().string();
}

// Its program and its memory are found anew each time, as a process just started may not have run its program yet.
MappingParts ReadParts(pid_t process, std::map<long, int>& mallocBlocks) {
  std::error_code error;
  const std::string program = std::filesystem::read_symlink(ProcFile(process, "exe"), error).string();
  const int memory = open(ProcFile(process, "mem").c_str(), O_RDONLY | O_CLOEXEC);
  const std::vector<Mapping> mappings = ReadMappings(process);
  MappingParts parts;
  for (size_t index = 0; index < mappings.size(); ++index) {
    const Mapping& mapping = mappings[index];
    if (mapping.residentKb == 0) continue;
    const auto isReserve = [&](size_t other) {
      return other < mappings.size() && mappings[other].IsAnonymous() && mappings[other].permissions == "---p";
    };
    const bool reserveAfter = isReserve(index + 1) && mappings[index + 1].start == mapping.end;
    const bool guardBefore = index > 0 && isReserve(index - 1) && mappings[index - 1].end == mapping.start;
    if (mapping.path == program) {
      parts["file: the program"] += mapping.residentKb;
    } else if (mapping.path.starts_with("/SYSV") || mapping.path.starts_with("/memfd:") ||
               mapping.path.starts_with("/dev/shm")) {
      parts["shared: " + FileName(mapping.path)] += mapping.residentKb;
    } else if (mapping.path.starts_with("/")) {
      parts["file: " + FileName(mapping.path)] += mapping.residentKb;
    } else if (mapping.path == "[heap]") {
      parts["anon: the heap"] += mapping.residentKb;
    } else if (!mapping.IsAnonymous()) {
      parts["anon: " + mapping.path] += mapping.residentKb;
    } else if (mapping.permissions.find('x') != std::string::npos) {
      parts["anon: code compiled as it ran"] += mapping.residentKb;
    } else if (reserveAfter && mapping.start % kArenaBytes == 0) {
      parts["anon: other heap arenas"] += mapping.residentKb;
    } else {
      // A mapping that begins with malloc's blocks is counted as theirs by the share of its bytes that they take.
      const uintptr_t bytes = mapping.end - mapping.start, mallocs = MallocMappedBytes(memory, mapping, mallocBlocks);
      const long mallocKb = static_cast<long>(static_cast<double>(mapping.residentKb) * mallocs / bytes);
      parts["anon: malloc's blocks mapped on their own"] += mallocKb;
      parts[guardBefore ? "anon: threads' stacks" : "anon: other"] += mapping.residentKb - mallocKb;
    }
  }
  if (memory >= 0) close(memory);
  std::erase_if(parts, [](const auto& part) { return part.second == 0; });
  return parts;
}

}  // namespace

PeakWatcher::PeakWatcher(pid_t process) : process(process) {
  watcher = std::thread([this] { Watch(); });
}

PeakWatcher::~PeakWatcher() { Stop(); }

AtPeak PeakWatcher::Stop() {
  stopping = true;
  if (watcher.joinable()) watcher.join();
  return atPeak;
}

void PeakWatcher::Watch() {
  while (!stopping) {
    const long now = ResidentKb(process);
    // A process that has ended reads as holding nothing until it is waited for.
    if (now <= 0) break;
    atPeak.mostKb = std::max(atPeak.mostKb, now);
    if (now >= atPeak.readAtKb + kStepKb) {
      atPeak.mallocBlocks.clear();
      atPeak.parts = ReadParts(process, atPeak.mallocBlocks);
      atPeak.readAtKb = now;
      ++atPeak.readings;
    }
    std::this_thread::sleep_for(kSampleEvery);
  }
}

}  // namespace plosk::bench
