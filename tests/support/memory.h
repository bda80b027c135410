#pragma once
// This process's resident memory, for soak tests and benchmarks that check it stays flat.

#include <fstream>
#include <string>

inline long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
