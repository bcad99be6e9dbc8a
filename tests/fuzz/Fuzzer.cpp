#include "Fuzzer.h"

namespace brimlux::fuzz {

void require(bool isKept, const char* promise) {
    if (!isKept)
        qFatal("Broken: %s", promise);
}

}

// A view rather than a copy, which would hide a read past the end behind its terminator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brimlux::fuzz::consume(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
