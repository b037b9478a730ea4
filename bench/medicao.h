#pragma once

// Timing helpers shared by the benchmark programs.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Milliseconds taken by f.
inline double mede(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
