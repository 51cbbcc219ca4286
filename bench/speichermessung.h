// The memory of the benchmark process, for the counters of the benchmarks
// that measure what a long operation holds.
#pragma once

#include <fstream>
#include <string>

// Memory of the process in kB: "VmRSS" now, "VmHWM" the peak since the last
// reset of the peak.
inline double speicherkb(const char *feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0)
            return std::stod(zeile.substr(name.size()));
    return 0.0;
}

// Sets the peak (VmHWM) back to the memory the process holds now.
inline void spitzezuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
