#include "platform/Random.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// The desktop's C library is the reference: recorded games and every
// stash-play trace were made with its numbers. Seeds are clock values, so
// the cases cover today's clock, the script default, small and zero seeds,
// and seeds above 2^31 (a clock after 2038 or a negative time).
TEST(RandomSource, DrawsExactlyTheCLibrarysSequenceForEverySeed) {
    std::vector<unsigned> seeds = {0u, 1u, 2u, 42u, 1000000000u, 1766620800u, 2147483647u, 2147483648u, 4294967295u};
    for (unsigned seed = 7; seeds.size() < 400; seed = seed * 2654435761u + 12345u)
        seeds.push_back(seed);
    for (const unsigned seed : seeds) {
        std::srand(seed);
        random_source::srand(seed);
        for (int i = 0; i < 500; ++i) {
            const int expected = std::rand();
            ASSERT_EQ(random_source::rand(), expected) << "seed " << seed << ", number " << i;
        }
    }
}
