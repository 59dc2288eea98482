// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_BLOCKCACHE_P_H
#define QUANTARO_BLOCKCACHE_P_H

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUANTARO_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUANTARO_BLOCK_CACHE 0
#endif
#endif
#ifndef QUANTARO_BLOCK_CACHE
#define QUANTARO_BLOCK_CACHE 1
#endif

namespace Quantaro {

// The small blocks that nearly every call makes and drops, each kind of one size: a
// conversion's result value, a parsed query's data (blockcache.cpp tells why and how).
enum class BlockKind : unsigned char { Value, Query };

namespace BlockCache {

constexpr unsigned limit = 64;

struct FreeBlock
{
    FreeBlock *next;
};

struct List
{
    FreeBlock *head;
    unsigned count;
};

enum State : unsigned char { Unused, Active, Released };

struct Lists
{
    List lists[2];
    State state;
};

// __thread rather than thread_local: constant-initialised and trivially destructible, it is
// reached without a guard or wrapper call, in one instruction with the initial-exec model.
// Its few dozen bytes fit the static TLS surplus that glibc keeps for libraries loaded with
// dlopen.
extern __thread Lists threadLists __attribute__((tls_model("initial-exec")));

// The slow way of releaseBlock(): activates the thread's lists, or hands the block back.
void releaseSlowly(BlockKind kind, void *block) noexcept;

} // namespace BlockCache

// A block of size for kind, from the calling thread's cache or else the allocator; every
// block of a kind must have the same size.
inline void *allocateBlock(BlockKind kind, std::size_t size)
{
#if QUANTARO_BLOCK_CACHE
    BlockCache::List &list = BlockCache::threadLists.lists[int(kind)];
    if (BlockCache::FreeBlock *block = list.head) {
        list.head = block->next;
        --list.count;
        return block;
    }
#else
    static_cast<void>(kind);
#endif
    return ::operator new(size);
}

// Gives a block of allocateBlock() back, from any thread.
inline void releaseBlock(BlockKind kind, void *block) noexcept
{
#if QUANTARO_BLOCK_CACHE
    BlockCache::Lists &cache = BlockCache::threadLists;
    BlockCache::List &list = cache.lists[int(kind)];
    if (list.count < BlockCache::limit && cache.state == BlockCache::Active) {
        list.head = new (block) BlockCache::FreeBlock {list.head};
        ++list.count;
        return;
    }
    BlockCache::releaseSlowly(kind, block);
#else
    static_cast<void>(kind);
    ::operator delete(block);
#endif
}

} // namespace Quantaro

#endif // QUANTARO_BLOCKCACHE_P_H
