/*
 * Checks statusLength against a table of status bytes and the short-message lengths they start.
 * Channel statuses are tested at both ends of their range, such as 0x80 and 0x8F, and several
 * system statuses are tested one by one. Bytes that start no short message return 0: data bytes
 * below 0x80 and 0xF0, which starts a system-exclusive message.
 */
#include "midi/MidiStatus.h"

#include <gtest/gtest.h>

namespace
{
struct StatusCase
{
    // Kept as int so the table can be written with plain literals; the test narrows it to
    // juce::uint8 before the call.
    int status;
    // Expected byte count including the status byte, or 0 where no short message begins.
    int length;
};

// Names each case by its status in upper-case hex, so a failing row prints as, for example, status
// 0xA5.
void PrintTo(const StatusCase& row, std::ostream* out)
{
    *out << "status 0x" << juce::String::toHexString(row.status).toUpperCase();
}

class MidiStatusLength : public testing::TestWithParam<StatusCase>
{
};

TEST_P(MidiStatusLength, MatchesTheShortMessageTable)
{
    EXPECT_EQ(midi::statusLength(static_cast<juce::uint8>(GetParam().status)), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Table, MidiStatusLength,
                         testing::Values(StatusCase{0x80, 3}, StatusCase{0x8F, 3}, StatusCase{0x90, 3},
                                         StatusCase{0xA5, 3}, StatusCase{0xB0, 3}, StatusCase{0xBF, 3},
                                         StatusCase{0xC0, 2}, StatusCase{0xCF, 2}, StatusCase{0xD0, 2},
                                         StatusCase{0xDF, 2}, StatusCase{0xE0, 3}, StatusCase{0xEF, 3},
                                         StatusCase{0xF1, 2}, StatusCase{0xF2, 3}, StatusCase{0xF3, 2},
                                         StatusCase{0xF4, 3}, StatusCase{0xF5, 3}, StatusCase{0xF6, 1},
                                         StatusCase{0xF7, 3}, StatusCase{0xF8, 1}, StatusCase{0xFA, 1},
                                         StatusCase{0xFE, 1}, StatusCase{0xFF, 1},
                                         // Bytes that begin no short message.
                                         StatusCase{0x00, 0}, StatusCase{0x7F, 0}, StatusCase{0xF0, 0}));
} // namespace
