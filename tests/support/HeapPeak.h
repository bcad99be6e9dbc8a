#pragma once

#include <QtGlobal>

#include <optional>

namespace brimlux::test {

/// The most heap that the whole process, every thread and library included, has held at once since this
/// was made, above what it held then. It counts what the sanitizer's allocator hands out and takes back, so
/// freed memory that the sanitizer keeps in quarantine, which the resident size would show, is not counted.
class HeapPeak {
public:
    /// Starts the count afresh for the process, so only the newest measure is true.
    HeapPeak();

    /// In bytes; none in a build without a sanitizer's allocator, whose hooks it needs.
    [[nodiscard]] std::optional<qint64> bytes() const;

private:
    qint64 start_ = 0;
};

}
