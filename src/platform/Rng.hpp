// A seedable random generator the game owns (and a separate one for particles), so tests can fix
// every draw.
#pragma once

#include <cstdint>
#include <utility>

namespace platform {

class Rng {
  public:
    explicit Rng(std::uint64_t seed_value = 1) { seed(seed_value); }

    void seed(std::uint64_t value);
    // Whole number in [a, b], both ends included; a > b is read as [b, a].
    std::int64_t between(std::int64_t a, std::int64_t b);
    // Whole number in [1, m]; 1 when m < 1.
    std::int64_t upto(std::int64_t m);
    // Uniform in [0, 1).
    double unit();

  private:
    std::uint64_t next();
    std::uint64_t state_[4] = {};
};

} // namespace platform
