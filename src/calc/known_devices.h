#pragma once

#include <array>
#include <string_view>

namespace zarvell {

// A regulator or reference whose reference windows fill the PSU Divider tab's four
// reference fields; voltages in volts, currents in microamps.
struct KnownDevice {
    std::string_view Name;
    double VrefMax;
    double VrefMin;
    double IrefMaxUA;
    double IrefMinUA;
};

// Sorted by name, as the "Known devices:" list shows them.
inline constexpr std::array<KnownDevice, 8> KnownDevices = {{
    {"Generic 1.23V", 1.23, 1.23, 5, -5},
    {"Generic 2.5V", 2.5, 2.5, 5, -5},
    {"Generic 3.3V", 3.3, 3.3, 5, -5},
    {"Generic 5.0V", 5.0, 5.0, 5, -5},
    {"LM2597ADJ(+25C)", 1.267, 1.193, 0.05, 0},
    {"LM2597ADJ(-40C .. +125C)", 1.28, 1.118, 0.1, 0},
    {"TL1431C(+25C)", 2.51, 2.49, 2.5, 0},
    {"TL1431M(-40C .. +125C)", 2.52, 2.48, 3, 0},
}};

// The device selected when no choice has been made.
inline constexpr int DefaultKnownDevice = 7;

}  // namespace zarvell
