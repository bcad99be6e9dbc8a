#pragma once

namespace brimlux {

/// While it exists, one of the file operations that the project's own code makes fails with an input-output
/// error. The linker routes those calls through here; see tests/CMakeLists.txt.
class FileFault {
public:
    /// Spares that many operations and fails the next.
    explicit FileFault(int spared);
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
    ~FileFault();

    [[nodiscard]] bool hasStruck() const { return spared_ < 0; }

    /// Counts an operation, and tells whether it is the one to fail.
    [[nodiscard]] static bool strikes();

private:
    int spared_;
};

}
