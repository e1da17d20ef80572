#pragma once

#include <atomic>

namespace midi
{
// What the link has done since the program started, over every exchange: messages that
// answered no request (late, doubled, of another number, left over from an earlier step)
// and steps asked or sent again. Written by communication threads, read by anyone.
struct LinkCounters
{
    std::atomic<int> notAnswers{0};
    std::atomic<int> retries{0};
};
} // namespace midi
