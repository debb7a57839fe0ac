/*
 * Mixes two 32-bit words into one; the one-word and array overloads both end in the two-word mix.
 */
#include "game/common/hashing/PcgHash.h"

#include "engine/core/Assert.h"

namespace Velmora {

std::uint32_t PcgHash::GetHash(std::int32_t i, std::int32_t j) const {
    // Sums wrap on unsigned words; right shifts are arithmetic on the signed value.
    auto ui = static_cast<std::uint32_t>(i);
    auto uj = static_cast<std::uint32_t>(j);
    for (int pass = 0; pass < 3; ++pass) {
        std::uint32_t a = (ui ^ 0xCAFEBABEu) + (uj ^ 0xFACEB00Cu);
        // A rotation right by 9, except that when a is negative the sign copies also flip the top
        // 9 bits.
        ui = (a << 23) ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(a) >> 9);
        // Reads the ui just updated, so swapping the halves changes the hashes.
        std::uint32_t b = (ui ^ 0xDEADBEEFu) + (uj ^ 0x8BADF00Du);
        uj = (b << 5) ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(b) >> 27);
    }
    return ui ^ uj;
}

// Hence {5} and {5, 0} hash alike.
std::uint32_t PcgHash::GetHash(std::int32_t i) const { return GetHash(i, 0); }

std::uint32_t PcgHash::GetHash(std::span<const std::int32_t> data) const {
    VLM_ASSERT(!data.empty(), "PcgHash needs at least one word");
    if (data.size() < 2) return GetHash(data[0]);
    return GetHash(data[0], data[1]);
}

} // namespace Velmora
