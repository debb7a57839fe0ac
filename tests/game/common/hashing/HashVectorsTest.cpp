// Published vectors of the integer hashes and the xorshift generator, and the range mapping.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/common/hashing/PcgHash.h"
#include "game/common/hashing/WangDoubleHash.h"
#include "game/common/hashing/WangHash.h"
#include "game/common/random/XorShift.h"

namespace Velmora {
namespace {

// The value is computed by a callable and not stored, so the table can be built first and the hash
// runs inside the check, with its label at hand when it fails.
struct Vector {
    std::string what;
    std::function<std::uint32_t()> compute;
    std::uint32_t expected;
};

// The Wang values chain: GetHash(0) is one Step of the seed 2278584254 and gives 41021378, which
// is also the seed of WangDoubleHash(3). GetHashOfInt(0) equals Step(0), so it leaves the seed
// out. The lambdas capture the three hash objects by reference, so these must be declared before
// the table and outlive it.
TEST(HashVectors, MatchThePublishedValues) {
    const WangHash wang(3);
    const WangDoubleHash wangDouble(3);
    const PcgHash pcg;
    const std::vector<Vector> vectors = {
        {"w(0)", [] { return WangHash::Step(0); }, 3232319850u},
        {"WangHash(3).seed", [&] { return wang.seed; }, 2278584254u},
        {"WangHash(3).GetHash(0)", [&] { return wang.GetHash(0); }, 41021378u},
        {"WangHash(3).GetHash(1)", [&] { return wang.GetHash(1); }, 423914452u},
        {"WangHash(3).GetHashOfInt(0)", [&] { return wang.GetHashOfInt(0); }, 3232319850u},
        {"WangHash(3).Range(0, 2147483647, 0)",
         [&] { return static_cast<std::uint32_t>(wang.Range(0, 2147483647, 0)); }, 41021378u},
        {"WangDoubleHash(3).seed", [&] { return wangDouble.seed; }, 41021378u},
        {"PcgHash.GetHash(0, 0)", [&] { return pcg.GetHash(0, 0); }, 4283197386u},
        {"PcgHash.GetHash(1, 2)", [&] { return pcg.GetHash(1, 2); }, 968051712u},
        {"PcgHash.GetHash(1)", [&] { return pcg.GetHash(1); }, 1326851744u},
    };
    for (const Vector& v : vectors) EXPECT_EQ(v.compute(), v.expected) << v.what;
}

// From state 1 the shifts 13 left, 17 right and 5 left give 8193, 8193 and then 8193 ^ 262176 =
// 270369.
TEST(HashVectors, XorShiftSeededWithOneGivesThePublishedSequence) {
    XorShift rng(1);
    EXPECT_EQ(rng.Next(), 270369u);
    EXPECT_EQ(rng.Next(), 67634689u);
    // Shifting and xoring zero gives zero again, so a generator seeded with 0 is stuck there.
    XorShift zero(0);
    EXPECT_EQ(zero.Next(), 0u) << "a zero state stays zero";
}

TEST(WangHashes, ArraysFoldFromTheSeedInOrder) {
    const WangHash wang(3);
    // No word means no Step, so the result is the bare seed. The span type is spelled out because
    // a plain {} could also initialise a single word.
    EXPECT_EQ(wang.GetHash(std::span<const std::int32_t>{}), wang.seed);
    // One element folds exactly like the single-word hash.
    EXPECT_EQ(wang.GetHash({0}), wang.GetHash(0));
    // The running value is xored with the next word before it is stepped, which is why swapping
    // two words changes the result.
    EXPECT_EQ(wang.GetHash({1, 2}), WangHash::Step(WangHash::Step(wang.seed ^ 1u) ^ 2u));
    EXPECT_NE(wang.GetHash({1, 2}), wang.GetHash({2, 1})) << "order matters";
    EXPECT_EQ(wang.GetHash(1, 2), wang.GetHash({1, 2}));
    EXPECT_EQ(wang.GetHash(1, 2, 3), wang.GetHash({1, 2, 3}));

    const WangDoubleHash twice(3);
    // The double hash applies Step twice per word, so two words take four steps below. Its
    // GetHashOfInt also skips the seed: 3232319850 is Step(0), stepped once more.
    EXPECT_EQ(twice.GetHash(5), WangHash::Step(WangHash::Step(5u ^ twice.seed)));
    EXPECT_EQ(twice.GetHash({5, 6}),
              WangHash::Step(WangHash::Step(WangHash::Step(WangHash::Step(twice.seed ^ 5u)) ^ 6u)));
    EXPECT_EQ(twice.GetHashOfInt(0), WangHash::Step(3232319850u));
}

// Words from the third on do not enter the hash, so {1, 2} and {1, 2, 99} collide. A single word
// takes the same path as GetHash(1).
TEST(PcgHashes, ArraysUseTheirFirstTwoWords) {
    const PcgHash pcg;
    EXPECT_EQ(pcg.GetHash({1}), pcg.GetHash(1));
    EXPECT_EQ(pcg.GetHash({1, 2}), 968051712u);
    EXPECT_EQ(pcg.GetHash({1, 2, 99}), 968051712u);
    EXPECT_EQ(pcg.GetHash(1, 2, 99), 968051712u);
}

// The result is min plus the remainder of the word by max - min. Read as a signed word, 4283197386
// would be -11769910 and leave a negative remainder; widened, its remainder by 2147483647 is
// 2135713739. With min 5 and max -5 the word 7 gives 12, which lies outside both bounds.
TEST(HashRange, RemainderIsWidenedSoItNeverGoesNegative) {
    // A hash above 2^31 would be negative as a signed word; widened, it stays a positive remainder.
    struct Case {
        std::uint32_t word;
        std::int32_t min, max, expected;
    };
    const std::vector<Case> cases = {
        {41021378u, 0, 2147483647, 41021378},
        {4283197386u, 0, 2147483647, static_cast<std::int32_t>(4283197386u % 2147483647u)},
        {4283197386u, 0, 10, static_cast<std::int32_t>(4283197386u % 10u)},
        {7u, -5, 5, -5 + 7},
        {7u, 5, -5, 5 + 7}, // a negative span: the remainder is still below |span|
        {12u, 10, 10, 10},  // an empty span gives min instead of dividing by zero
        // The span wraps to -1 on 32 bits: every remainder is 0.
        {123456u, -2147483647 - 1, 2147483647, -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HashFunction::RangeOf(c.word, c.min, c.max), c.expected)
            << c.word << " in [" << c.min << ", " << c.max << ")";
}

TEST(RandomMapping, UnitValuesCoverZeroToOneInclusive) {
    EXPECT_EQ(HashFunction::ToUnit(0), 0.0f);
    EXPECT_EQ(HashFunction::ToUnit(0x80000000u), 0.5f);
    // A float holds 24 significant bits, so 0xFFFFFFFF becomes 2^32 before scaling and the result
    // is exactly 1. Code that scales a unit value to an index must allow for that upper end.
    EXPECT_EQ(HashFunction::ToUnit(0xFFFFFFFFu), 1.0f) << "the largest words round up to 1";
}

TEST(RandomMapping, GeneratorRangesUseTheNextWord) {
    XorShift a(1), b(1);
    // Each draw uses up one word: the range takes 270369 and gives 69, so Value() sees the second
    // word, 67634689.
    EXPECT_EQ(a.Range(0, 100), static_cast<std::int32_t>(270369 % 100));
    EXPECT_EQ(a.Value(), HashFunction::ToUnit(67634689u));
    b.Next();
    b.Next();
    // The state is all the generator has, so a copy seeded with it yields the word b will draw
    // next without advancing b.
    std::uint32_t third = XorShift(b.state).Next();
    EXPECT_FLOAT_EQ(b.Range(2.0f, 4.0f), (2.0f * static_cast<float>(third)) * 0x1p-32f + 2.0f);
}

} // namespace
} // namespace Velmora
