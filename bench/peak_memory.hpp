#pragma once

#include <string>

namespace plosk::bench {

// The most memory the process has held at once, in kilobytes.
long PeakMemoryKb();
// The memory it holds now, in kilobytes.
long ResidentMemoryKb();

// The size and renderer of the first window, as "frame WIDTHxHEIGHT RENDERER".
std::string WindowDescription();

// Descriptor 3 is how a measured program reports to the bench that started it.
constexpr int kReportDescriptor = 3;
void Tell(const std::string& line);

}  // namespace plosk::bench
