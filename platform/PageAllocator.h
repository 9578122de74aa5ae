#pragma once
// Memory for big pixel buffers taken straight from the system and given back the moment it is
// freed. Pictures are rasterised on worker threads and freed on the GL thread: from the C
// library's per-thread heaps, the megabytes would stay with the workers' heaps for the whole run.
#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <utility>

namespace sc {

template <class T>
struct PageAllocator {
    using value_type = T;
    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n == 0) return nullptr;
        void* p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) {
        if (p) ::munmap(p, n * sizeof(T));
    }
    // A buffer is sized once and then drawn into: its new elements are left as fresh pages come,
    // zero, rather than written with zeros, which costs a pass over megabytes at start. (Elements
    // regained by shrinking and growing again keep what they held.)
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const PageAllocator&, const PageAllocator&) { return true; }
};

}  // namespace sc
