#include "support/HeapPeak.h"

#include <atomic>
#include <cstddef>

// The sanitizers' runtimes define these; a build without one leaves them null.
extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier)
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*)) __attribute__((weak));
// NOLINTNEXTLINE(bugprone-reserved-identifier)
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer) __attribute__((weak));
}

namespace brimlux::test {
namespace {

std::atomic<qint64> held{0};
std::atomic<qint64> mostHeld{0};

void onMalloc(const volatile void* /*pointer*/, std::size_t size) {
    const qint64 now =
        held.fetch_add(static_cast<qint64>(size), std::memory_order_relaxed) + static_cast<qint64>(size);
    qint64 most = mostHeld.load(std::memory_order_relaxed);
    while (now > most && !mostHeld.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
}

void onFree(const volatile void* pointer) {
    if (pointer != nullptr)
        held.fetch_sub(static_cast<qint64>(__sanitizer_get_allocated_size(pointer)),
                       std::memory_order_relaxed);
}

/// From the start of the program, so that what was taken before a measure and freed during it counts.
const bool isCounting = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                        __sanitizer_get_allocated_size != nullptr &&
                        __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;

}

HeapPeak::HeapPeak() : start_(held.load()) {
    mostHeld.store(start_);
}

std::optional<qint64> HeapPeak::bytes() const {
    if (!isCounting)
        return std::nullopt;
    return mostHeld.load() - start_;
}

}
