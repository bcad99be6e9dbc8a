#include "Fuzzer.h"

#include <QtGlobal>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace brimlux::fuzz {
namespace {

/// The bytes allocated and not yet freed since the present input began, which frees of what came before may
/// take below zero, and the most that the input may make them. Decoders have threads of their own.
std::atomic<bool> isCounting = false;
std::atomic<std::int64_t> held = 0;
std::atomic<std::int64_t> allowed = 0;

// The hooks run inside the allocator, so they allocate nothing: a finding is written and ends the run here,
// where the stack shows the reader that builds too much.
void onAllocate(const volatile void* /*block*/, std::size_t size) {
    if (!isCounting.load(std::memory_order_relaxed))
        return;
    const auto bytes = static_cast<std::int64_t>(size);
    const std::int64_t now = held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    if (now <= allowed.load(std::memory_order_relaxed) || !isCounting.exchange(false))
        return;
    std::fprintf(stderr,
                 "Broken: the readers hold %lld bytes at once for this input, beyond the %lld allowed\n",
                 static_cast<long long>(now), static_cast<long long>(allowed.load()));
    __sanitizer_print_stack_trace();
    std::abort();
}

void onFree(const volatile void* block) {
    const auto* start = const_cast<const void*>(block);
    if (!isCounting.load(std::memory_order_relaxed) || start == nullptr ||
        __sanitizer_get_ownership(start) == 0)
        return;
    held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(start)),
                   std::memory_order_relaxed);
}

}

void require(bool isKept, const char* promise) {
    if (!isKept)
        qFatal("Broken: %s", promise);
}

}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace brimlux::fuzz;
    __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree);
    // What a fuzzer keeps for every input is made at its first, which is not counted.
    consume(QByteArray());
    return 0;
}

// A view rather than a copy, which would hide a read past the end behind its terminator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimlux::fuzz;
    held = 0;
    allowed = ALLOWANCE.perInputByte * static_cast<std::int64_t>(size) + ALLOWANCE.besides;
    isCounting = true;
    consume(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    isCounting = false;
    return 0;
}
