// Peak resident memory of this process, as the kernel counts it (VmHWM), for the benchmarks.
#pragma once

#include <cstdio>
#include <cstring>

inline long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}

// Prints the peak on stderr when asked to (the benchmark script sets BENCH_PEAK_MEMORY).
inline void reportPeakMemory() {
    if (std::getenv("BENCH_PEAK_MEMORY"))
        std::fprintf(stderr, "peak-rss-kib %ld\n", peakResidentKiB());
}
