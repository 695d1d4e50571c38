// xoshiro256** seeded through splitmix64: fast, good enough for games, fully reproducible.
#include "platform/Rng.hpp"

namespace platform {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 63, since shifting a 64-bit value by 64 is undefined; next() passes 7
// and 45.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Rng::seed(std::uint64_t value) {
    // splitmix advances value through its reference, so the four words come from four different
    // inputs and cannot all be zero, a state next() would never leave.
    for (auto& s : state_) s = splitmix(value);
}

std::uint64_t Rng::next() {
    std::uint64_t* s = state_;
    std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

std::int64_t Rng::between(std::int64_t a, std::int64_t b) {
    if (a > b) std::swap(a, b);
    // Unsigned arithmetic keeps wide ranges from overflowing: a = -2, b = 3 gives span 6, and a
    // draw with r % 6 = 4 returns 2.
    std::uint64_t span = std::uint64_t(b) - std::uint64_t(a) + 1;
    if (span == 0) return std::int64_t(next()); // the whole 64-bit range
    // Rejection keeps every value equally likely.
    std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % span);
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return std::int64_t(std::uint64_t(a) + r % span);
}

std::int64_t Rng::upto(std::int64_t m) {
    return m < 1 ? 1 : between(1, m);
}

double Rng::unit() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and
    // never rounds up to 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace platform
