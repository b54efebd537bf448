#pragma once
// Blocks for scene objects and components. A scene load frees and makes them by the hundred, so
// freed blocks are kept in lists by size, one set of lists per thread, and handed out again
// before the heap is asked. A block freed on another thread than the one that made it joins the
// freeing thread's lists; a thread's lists go back to the heap when it ends. Sanitizer builds
// use the heap for every block, so each use after free is still seen.
#include <cstddef>
#include <new>
#include <vector>

namespace zg::blockpool {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kEnabled = false;
#else
inline constexpr bool kEnabled = true;
#endif
#else
inline constexpr bool kEnabled = true;
#endif

// Blocks come in steps of kGrain bytes up to kLargest; larger ones go to the heap directly.
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargest = 2048;
// What one thread keeps at most; past it, freed blocks go back to the heap.
inline constexpr std::size_t kKeptBytesPerThread = std::size_t{4} << 20;

void* take(std::size_t size);
void give(void* p, std::size_t size) noexcept;

// Bytes held in this thread's lists, and blocks of every thread taken from the heap and not
// yet given back to it (in use or kept).
std::size_t keptBytes();
std::size_t heapBlocks();

// For the engine's small per-object lists (components, children), which grow and go with them.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

// A list made and dropped within one engine call (a subtree walked while its handlers run).
template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace zg::blockpool
