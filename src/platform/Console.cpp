// Console lines, locale-independent number text, and the wall and processor clocks.
#include "platform/Console.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

void console(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

std::string number_text(double value) {
    // to_chars in general form with precision 14 is %.14g without the locale's decimal point.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 14);
    return std::string(buf, res.ptr);
}

double calendar_seconds() {
    using namespace std::chrono;
    return double(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

double processor_seconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

std::string date_text() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace platform
