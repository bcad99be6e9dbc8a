/*
 * Makes one chosen file operation fail without touching the disk. A `FileFault` registers itself
 * for its thread, and the wrappers at the end ask `strikes` before passing a call on to the real
 * function.
 */
#include "support/FileFault.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>

namespace brimlux {
namespace {

// Calls on other threads are neither counted nor failed. It holds one fault at a time, so faults
// must not overlap on a thread.
thread_local FileFault* current = nullptr;

}

FileFault::FileFault(int spared) : spared_(spared) {
    current = this;
}

FileFault::~FileFault() {
    current = nullptr;
}

bool FileFault::strikes() {
    // With 2 spared, the calls see 2, 1 and 0, and the third fails. The count is then -1, so later
    // calls pass and `hasStruck` is true.
    if (!current || current->spared_-- != 0)
        return false;
    errno = EIO;
    return true;
}

}

#define FALLIBLE(Outcome, call, parameters, arguments)                                                       \
    extern "C" Outcome __real_##call parameters;                                                             \
    extern "C" Outcome __wrap_##call parameters {                                                            \
        return brimlux::FileFault::strikes() ? -1 : __real_##call arguments;                                 \
    }

FALLIBLE(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode))
FALLIBLE(int, flock, (int file, int operation), (file, operation))
FALLIBLE(int, unlink, (const char* path), (path))
FALLIBLE(int, stat, (const char* path, struct stat* facts), (path, facts))
FALLIBLE(int, fchmod, (int file, mode_t mode), (file, mode))
FALLIBLE(ssize_t, write, (int file, const void* bytes, std::size_t count), (file, bytes, count))
FALLIBLE(int, fsync, (int file), (file))
FALLIBLE(int, rename, (const char* from, const char* to), (from, to))
