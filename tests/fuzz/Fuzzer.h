#pragma once

#include <QByteArray>

#include <cstdint>

namespace brimlux::fuzz {

/// What each fuzzer defines: hands one input to the code under test.
void consume(const QByteArray& input);

/// How much the code under test may hold at once for one input, beyond what it held before: so many bytes
/// for each byte of the input, and so many besides. A limit on each allocation would miss a reader that
/// builds a great many small values from a few bytes.
struct Allowance {
    std::int64_t perInputByte;
    std::int64_t besides;
};

/// What each fuzzer defines: its allowance, from what its readers may rightly build.
extern const Allowance ALLOWANCE;

/// Ends the run with a finding when a promise of the code under test is broken.
void require(bool isKept, const char* promise);

}
