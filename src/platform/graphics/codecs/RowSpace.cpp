#include "platform/graphics/codecs/RowSpace.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace brimlux::inline platform {

Result<RowSpace> RowSpace::reserve(std::size_t bytes) {
    // Pages of an anonymous mapping are made, zeroed, when they are first written, and none is set aside
    // beforehand.
    void* base = bytes == 0 ? MAP_FAILED
                            : mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return Error{"Out of memory for the picture's rows"};
    return RowSpace(static_cast<std::uint8_t*>(base), bytes);
}

RowSpace::RowSpace(RowSpace&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)), size_(std::exchange(other.size_, 0)),
      givenBack_(other.givenBack_) {}

RowSpace::~RowSpace() {
    if (base_ != nullptr)
        munmap(base_, size_);
}

void RowSpace::giveBack(std::size_t count) {
    static const auto PAGE = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(count, size_) / PAGE * PAGE;
    if (end <= givenBack_)
        return;
    // Advice that fails leaves the pages in place, which costs memory and nothing else.
    madvise(base_ + givenBack_, end - givenBack_, MADV_DONTNEED);
    givenBack_ = end;
}

}
