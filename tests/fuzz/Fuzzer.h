#pragma once

#include <QByteArray>

#include <cstdint>

namespace brimlux::fuzz {

/// What each fuzzer defines: hands one input to the code under test.
void consume(const QByteArray& input);

/// Ends the run with a finding when a promise of the code under test is broken.
void require(bool isKept, const char* promise);

}
