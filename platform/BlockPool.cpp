#include "platform/BlockPool.h"

#include <atomic>
#include <new>

namespace zg::blockpool {
namespace {

constexpr std::size_t kClasses = kLargest / kGrain;

std::atomic<std::size_t> gHeapBlocks{0};

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

void* fromHeap(std::size_t bytes) {
    void* p = ::operator new(bytes);
    gHeapBlocks.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void toHeap(void* p) noexcept {
    ::operator delete(p);
    gHeapBlocks.fetch_sub(1, std::memory_order_relaxed);
}

// Each list is linked through its free blocks' first bytes.
struct Lists {
    void* heads[kClasses] = {};
    std::size_t kept = 0;
    ~Lists();
};
// Trivially destroyed, so still readable while the thread's other thread-local objects are
// torn down after the lists (and free their objects straight to the heap).
thread_local bool tGone = false;
thread_local Lists tLists;

Lists::~Lists() {
    tGone = true;
    for (void*& head : heads)
        while (void* p = head) {
            head = *static_cast<void**>(p);
            toHeap(p);
        }
    kept = 0;
}

}  // namespace

void* take(std::size_t size) {
    const std::size_t c = classOf(size);
    if (!kEnabled || c == 0 || c > kClasses) return fromHeap(size);
    // Always a whole step: another thread may keep this block for a larger object of its class.
    if (tGone) return fromHeap(c * kGrain);
    Lists& l = tLists;
    void*& head = l.heads[c - 1];
    if (void* p = head) {
        head = *static_cast<void**>(p);
        l.kept -= c * kGrain;
        return p;
    }
    return fromHeap(c * kGrain);
}

void give(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t c = classOf(size);
    if (!kEnabled || c == 0 || c > kClasses || tGone) {
        toHeap(p);
        return;
    }
    Lists& l = tLists;
    if (l.kept + c * kGrain > kKeptBytesPerThread) {
        toHeap(p);
        return;
    }
    void*& head = l.heads[c - 1];
    *static_cast<void**>(p) = head;
    head = p;
    l.kept += c * kGrain;
}

std::size_t keptBytes() { return tGone ? 0 : tLists.kept; }
std::size_t heapBlocks() { return gHeapBlocks.load(std::memory_order_relaxed); }

}  // namespace zg::blockpool
