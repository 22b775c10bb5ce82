#include "platform/Random.h"

#include <array>
#include <cstdint>

namespace random_source {
namespace {

// An additive feedback generator: r[i] = r[i - 3] + r[i - 31], with the 31
// first words made from the seed by the multiplicative generator 16807 mod
// 2^31 - 1. The first 310 sums are thrown away; each number is a sum's top
// 31 bits. The ring holds the last 34 words, enough to reach back 31.
constexpr int kWords = 34;
constexpr int kSeeded = 31;
constexpr int kDiscarded = 310;

std::array<std::int32_t, kWords> g_words{};
int g_next = 0;
bool g_seeded = false;

std::uint32_t step() {
    const int i = g_next;
    const auto farBack = static_cast<std::uint32_t>(g_words[(i + kWords - 31) % kWords]);
    const auto nearBack = static_cast<std::uint32_t>(g_words[(i + kWords - 3) % kWords]);
    const std::uint32_t sum = farBack + nearBack;
    g_words[i] = static_cast<std::int32_t>(sum);
    g_next = (i + 1) % kWords;
    return sum;
}

}  // namespace

void srand(unsigned seed) {
    std::int64_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    g_words[0] = static_cast<std::int32_t>(word);
    for (int i = 1; i < kSeeded; ++i) {
        // 16807 * word mod (2^31 - 1), computed in parts as the C library
        // does, which matters for seeds above 2^31.
        const std::int64_t high = word / 127773;
        const std::int64_t low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) word += 2147483647;
        g_words[i] = static_cast<std::int32_t>(word);
    }
    for (int i = kSeeded; i < kWords; ++i)
        g_words[i] = g_words[i - kSeeded];
    g_next = 0;
    for (int i = 0; i < kDiscarded; ++i)
        step();
    g_seeded = true;
}

int rand() {
    // Unseeded, the sequence is the one of seed 1.
    if (!g_seeded) srand(1);
    return static_cast<int>(step() >> 1);
}

}  // namespace random_source
