#include "blockcache_p.h"

namespace Quantaro {

#if QUANTARO_BLOCK_CACHE
namespace BlockCache {

/*
    A conversion costs a few dozen instructions; allocating and freeing the value that holds
    its result cost several times that in the general allocator, and so does the data of a
    parsed query. So each thread keeps up to limit freed blocks of each kind on a list of its
    own and hands them out again. Every block comes from the global operator new and may go
    back to it from any thread, so a block dropped on another thread than the one that made
    it simply joins the dropping thread's list. The reference count's ordered release is what
    makes the block's last use happen before its reuse, as with the allocator. The lists are
    returned to the allocator when their thread ends; from then on that thread (the main
    thread, say, while static objects are destroyed) uses the allocator directly. Under
    AddressSanitizer every block goes straight to the allocator, so a use after free is still
    caught.
*/
__thread Lists threadLists __attribute__((tls_model("initial-exec"))) = {};

namespace {

struct Releaser
{
    ~Releaser()
    {
        Lists &cache = threadLists;
        cache.state = Released;
        for (List &list : cache.lists) {
            while (FreeBlock *block = list.head) {
                list.head = block->next;
                ::operator delete(block);
            }
            list.count = 0;
        }
    }
};

} // namespace

void releaseSlowly(BlockKind kind, void *block) noexcept
{
    Lists &cache = threadLists;
    if (cache.state == Unused) {
        // Registers the releaser for this thread's exit, once.
        static thread_local Releaser releaser;
        static_cast<void>(releaser);
        cache.state = Active;
    }
    List &list = cache.lists[int(kind)];
    if (cache.state == Active && list.count < limit) {
        list.head = new (block) FreeBlock {list.head};
        ++list.count;
        return;
    }
    ::operator delete(block);
}

} // namespace BlockCache
#endif

} // namespace Quantaro
