// Diagnostics and number formatting: the one console line function (stderr, never shown to the
// player), locale-independent number-to-text, and the wall and processor clocks for log entries.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// One diagnostic line on stderr.
void console(std::string_view line);

// At most 14 significant digits, no trailing zeros or decimal point, exponent form for very large
// or small magnitudes (2000, 0.75, 1e+19); the same text in every locale.
std::string number_text(double value);

// Seconds since the epoch, processor time of this program in seconds, and the local date and time
// as text ("2024-05-01 13:45:10").
double calendar_seconds();
double processor_seconds();
std::string date_text();

} // namespace platform
