#pragma once
// Base of the small deterministic integer hashes: the same input always gives the same unsigned
// 32-bit word, on every platform (all arithmetic wraps on 32-bit words). Used where a result must be
// reproducible from a number, e.g. the seeded shuffle of a zone's level order.
// Every operation is allocation-free and constant time per input word.

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Velmora {

class HashFunction {
public:
    virtual ~HashFunction() = default;

    virtual std::uint32_t GetHash(std::span<const std::int32_t> data) const = 0;
    virtual std::uint32_t GetHash(std::int32_t data) const = 0;
    // Two and three words hash as the array {x, y} / {x, y, z} unless a hash defines its own mix.
    virtual std::uint32_t GetHash(std::int32_t x, std::int32_t y) const;
    virtual std::uint32_t GetHash(std::int32_t x, std::int32_t y, std::int32_t z) const;
    std::uint32_t GetHash(std::initializer_list<std::int32_t> data) const {
        return GetHash(std::span<const std::int32_t>(data.begin(), data.size()));
    }

    // The hash scaled into [0, 1]: float(hash) * 2^-32 (the largest hashes round up to 1).
    float Value(std::span<const std::int32_t> data) const { return ToUnit(GetHash(data)); }
    float Value(std::int32_t data) const { return ToUnit(GetHash(data)); }
    float Value(std::int32_t x, std::int32_t y) const { return ToUnit(GetHash(x, y)); }
    float Value(std::int32_t x, std::int32_t y, std::int32_t z) const { return ToUnit(GetHash(x, y, z)); }

    // min + hash mod (max - min): the difference wraps to 32 bits, the remainder is non-negative and
    // below |max - min|, and the sum wraps to 32 bits. Callers pass max != min; max == min gives min.
    std::int32_t Range(std::int32_t min, std::int32_t max, std::span<const std::int32_t> data) const {
        return RangeOf(GetHash(data), min, max);
    }
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t data) const {
        return RangeOf(GetHash(data), min, max);
    }
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y) const {
        return RangeOf(GetHash(x, y), min, max);
    }
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y, std::int32_t z) const {
        return RangeOf(GetHash(x, y, z), min, max);
    }

    // Shared with the random generators, which map their words the same way.
    static float ToUnit(std::uint32_t word);
    static std::int32_t RangeOf(std::uint32_t word, std::int32_t min, std::int32_t max);
};

} // namespace Velmora
