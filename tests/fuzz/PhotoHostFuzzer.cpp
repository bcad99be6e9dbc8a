// Any bytes as the photo host's XML reply.

#include "Fuzzer.h"
#include "app/services/TwitterService.h"

namespace brimlux::fuzz {

// The XML reader and the message made from the reply hold a few copies of its text, at two bytes a character.
const Allowance ALLOWANCE{.perInputByte = 64, .besides = 64 << 10};

void consume(const QByteArray& input) {
    // Room for the reader's own messages.
    constexpr qsizetype SLACK = 64;
    if (const Result<> outcome = app::readPhotoHostReply(input); !outcome)
        require(outcome.error().message.size() <= input.size() + SLACK, "a reply does not unfold");
}

}
