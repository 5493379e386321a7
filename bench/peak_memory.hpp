#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plosk::bench {

// The most memory the process has held at once, in kilobytes: the kernel's high-water mark, which it brings up to date
// late and which may lag the resident set by megabytes, or the most resident set sampled since SampleResidentMemory,
// whichever is higher.
long PeakMemoryKb();
// Samples the resident set on a thread of its own from now to the process's end, often enough to catch a peak that the
// high-water mark misses; the thread's own cost is a read of a small file every few milliseconds. `soundBytes`, if
// given, is asked on that thread with the heap, for the decoded sounds.
void SampleResidentMemory(std::function<size_t()> soundBytes = {});
// The kernel's high-water mark alone, in kilobytes.
long HighWaterMarkKb();
// "peak PEAK HIGH-WATER", in kilobytes, as a measured program reports its peak.
std::string PeakLine();
// "heap ARENA IN-USE FREE MAPPED SOUNDS", in kilobytes: the heap as the sampled resident set last rose a megabyte,
// within that of its peak: what malloc's arena took from the system, what of that is in use and free, and the blocks
// mapped on their own. Reading it takes the heap's lock for a moment, once a megabyte.
std::string HeapAtPeakLine();
// The memory it holds now, in kilobytes.
long ResidentMemoryKb();

// What the memory it holds now is, in kilobytes: anonymous pages (the heap, the graphics driver's buffers, threads'
// stacks), pages of mapped files (the program, its libraries, the fonts), and of the heap, what is in use.
struct ResidentParts {
  long anonymousKb = 0, fileKb = 0, heapInUseKb = 0;
};
ResidentParts ResidentPartsNow();

// Whether a library whose file name begins so is mapped into the process.
bool IsMapped(std::string_view library);

// The processor time of all the process's threads so far, in seconds.
double ProcessCpuSeconds();

// The size of the first window and the renderer that draws it, as "frame WIDTHxHEIGHT RENDERER": the window's own
// unless `drawnBy` names another.
std::string WindowDescription(std::string_view drawnBy = {});

// How long a scene at rest is measured for, in seconds.
constexpr int kRestSeconds = 4;

// Descriptor 3 is how a measured program reports to the bench that started it.
constexpr int kReportDescriptor = 3;
void Tell(const std::string& line);

}  // namespace plosk::bench
