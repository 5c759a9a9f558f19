#pragma once

#include <atomic>

namespace tessaly {

// A field that one thread writes and another reads, with plain-looking loads and stores. The cursor rules
// need no ordering between such fields, only that each access is whole, so every access is relaxed.
template <class T> class RelaxedAtomic
{
public:
    RelaxedAtomic(T initial = T{}) : value(initial) {}
    RelaxedAtomic(const RelaxedAtomic&) = delete;
    // Copies the value, so that one shared field can be set from another.
    RelaxedAtomic& operator=(const RelaxedAtomic& other) { return *this = static_cast<T>(other); }
    RelaxedAtomic& operator=(T v)
    {
        value.store(v, std::memory_order_relaxed);
        return *this;
    }
    operator T() const { return value.load(std::memory_order_relaxed); }
    T Exchange(T v) { return value.exchange(v, std::memory_order_relaxed); }

private:
    std::atomic<T> value;
};

} // namespace tessaly
