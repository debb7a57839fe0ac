#include "engine/physics/internal/BulletPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::physics_internal {
namespace {

// Blocks up to Largest bytes, in classes of Step bytes; each chunk holds blocks of one class. A block
// that is not in a chunk (a large one, or one Bullet took before the pool was installed) goes back to free().
constexpr std::size_t Step = 16;
constexpr std::size_t Largest = 1024;
constexpr std::size_t Classes = Largest / Step;
constexpr std::size_t ChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Chunk {
    std::uintptr_t begin;
    std::size_t sizeClass;
};

class Pool {
public:
    void* Allocate(std::size_t size) {
        if (size == 0 || size > Largest) return std::malloc(size);
        const std::size_t c = (size - 1) / Step;
        std::lock_guard lock(_mutex);
        if (!_free[c] && !Grow(c)) return nullptr;
        FreeBlock* block = _free[c];
        _free[c] = block->next;
        return block;
    }

    void Free(void* p) {
        if (!p) return;
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        std::lock_guard lock(_mutex);
        // The last chunk starting at or before the block.
        auto it = std::upper_bound(_chunks.begin(), _chunks.end(), at,
                                   [](std::uintptr_t a, const Chunk& chunk) { return a < chunk.begin; });
        if (it != _chunks.begin() && at < std::prev(it)->begin + ChunkBytes) {
            auto* block = static_cast<FreeBlock*>(p);
            const std::size_t c = std::prev(it)->sizeClass;
            block->next = _free[c];
            _free[c] = block;
            return;
        }
        std::free(p);
    }

private:
    bool Grow(std::size_t c) {
        auto* memory = static_cast<unsigned char*>(std::malloc(ChunkBytes));
        if (!memory) return false;
        const auto begin = reinterpret_cast<std::uintptr_t>(memory);
        _chunks.insert(std::upper_bound(_chunks.begin(), _chunks.end(), begin,
                                        [](std::uintptr_t a, const Chunk& chunk) { return a < chunk.begin; }),
                       Chunk{begin, c});
        const std::size_t size = (c + 1) * Step;
        for (std::size_t offset = 0; offset + size <= ChunkBytes; offset += size) {
            auto* block = reinterpret_cast<FreeBlock*>(memory + offset);
            block->next = _free[c];
            _free[c] = block;
        }
        return true;
    }

    std::mutex _mutex;
    FreeBlock* _free[Classes] = {};
    std::vector<Chunk> _chunks; // by address
};

// Never destroyed: Bullet objects of static lifetime may free into it at exit.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

void* PoolAllocate(std::size_t size) { return ThePool().Allocate(size); }
void PoolFree(void* p) { ThePool().Free(p); }

} // namespace

void InstallBulletPool() {
    static const bool installed = (btAlignedAllocSetCustom(&PoolAllocate, &PoolFree), true);
    (void)installed;
}

} // namespace engine::physics_internal
