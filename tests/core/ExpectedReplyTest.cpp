/*
 * Tests judgeReply, which decides whether a received message answers the step that is waiting for
 * it. Each row builds a message with a SysExGenerator and analyzes it with a MidiMessageAnalyzer
 * of the same family. The analysis and the raw bytes then go to judgeReply together with an
 * ExpectedReply, and the verdict is compared with the row's. Rows vary the dump kind, the number
 * or index it carries, and its length, whether lengthened by one byte or cut short. They also
 * cover acknowledgements and refusals, including those for writes, which expect an empty
 * ExpectedReply.
 */
#include "midi/p40716/process/ExpectedReply.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

// Which received message answers which step: the number or index a dump carries, its length,
// and what a cut-short dump still shows.
namespace
{
using namespace p40716_midi;

// Given both to the generator and to the analyzer, so the messages built here are analyzed under
// the family they were made for.
constexpr int kReplyFamily = 0x0144;

const SysExGenerator& generator()
{
    // A function-local static, built on the first call and then shared by every row's message
    // lambda.
    static const SysExGenerator g(0, kReplyFamily);
    return g;
}

juce::MemoryBlock programDump(int number)
{
    // The program content also depends on the number, so dumps of different numbers differ in
    // their data as well as their header.
    return generator().createProgramDump(number, testsupport::distinctProgram(number));
}

// The message cut to n bytes, the last of them 0xF7.
juce::MemoryBlock cut(juce::MemoryBlock message, int n)
{
    // Shrinking keeps the first n bytes, and the last kept byte then becomes the closing 0xF7; for
    // example, cut(dump, 300) keeps bytes 0 to 298 and puts 0xF7 at 299. n must be at least 1.
    message.setSize(static_cast<size_t>(n));
    message[n - 1] = static_cast<char>(0xF7);
    return message;
}

// One byte more inside the data, as a doubled byte on a bad link gives.
juce::MemoryBlock lengthened(juce::MemoryBlock message)
{
    // Inserts the single byte 0x01 at offset 20, so the message grows by exactly one byte and its
    // end is untouched.
    message.insert("\x01", 1, 20);
    return message;
}

struct VerdictCase
{
    const char* name;
    ExpectedReply expected;
    // A factory rather than a message, so each test builds its own bytes when it runs.
    std::function<juce::MemoryBlock()> message;
    ReplyVerdict verdict;
};

// Lets gtest print the row's name instead of the bytes of the whole struct.
void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplyJudgement : public testing::TestWithParam<VerdictCase>
{
};

TEST_P(ReplyJudgement, JudgesTheMessageAgainstTheStep)
{
    const auto& c = GetParam();
    // Kept in a local so the data that bytes points to stays alive for both the analysis and the
    // judgement.
    const auto message = c.message();
    const auto* bytes = static_cast<const juce::uint8*>(message.getData());
    const int length = static_cast<int>(message.getSize());
    const auto information = MidiMessageAnalyzer(kReplyFamily).analyze(bytes, length);

    EXPECT_EQ(judgeReply(c.expected, information, bytes, length), c.verdict);
}

// Single-letter aliases keep each table row short.
const auto A = ReplyVerdict::answer;
const auto B = ReplyVerdict::brokenAnswer;
const auto R = ReplyVerdict::refusal;
const auto N = ReplyVerdict::notAnAnswer;

// Only the exact kind and number count as an answer: 37 + 128 = 165 shares its low seven bits with
// 37 and is still not an answer. A wrong length, or a cut dump that still shows the asked number,
// is a broken answer. A cut that ends before the number also counts as broken, even when another
// number was asked. An empty ExpectedReply is a write step: only an ack answers it and a NAK
// refuses it, while broken dumps, request echoes and identity requests are not answers. The row
// name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Steps, ReplyJudgement,
    testing::Values(
        VerdictCase{"ProgramOfTheNumberAskedFor", {ProgramDump, 37}, [] { return programDump(37); }, A},
        VerdictCase{"ProgramOfAnotherNumber", {ProgramDump, 38}, [] { return programDump(37); }, N},
        VerdictCase{"ProgramNumberAbove127", {ProgramDump, 37}, [] { return programDump(37 + 128); }, N},
        VerdictCase{"ProgramOneByteLonger", {ProgramDump, 37}, [] { return lengthened(programDump(37)); }, B},
        VerdictCase{
            "ProgramCutShowingItsNumber", {ProgramDump, 37}, [] { return cut(programDump(37), 300); }, B},
        VerdictCase{
            "ProgramCutShowingAnotherNumber", {ProgramDump, 38}, [] { return cut(programDump(37), 300); }, N},
        VerdictCase{
            "ProgramCutBeforeItsNumber", {ProgramDump, 38}, [] { return cut(programDump(37), 9); }, B},
        VerdictCase{"ScaleOfTheIndexAskedFor",
                    {TuneScaleDump, 3},
                    [] { return generator().createTuneScaleDump(3, testsupport::distinctScale(3)); },
                    A},
        VerdictCase{"ScaleOfAnotherIndex",
                    {TuneScaleDump, 3},
                    [] { return generator().createTuneScaleDump(5, testsupport::distinctScale(3)); },
                    N},
        VerdictCase{"ScaleOfTheCurrentProgram",
                    {TuneScaleDump, 3},
                    [] { return generator().createCurrentTuneScaleDump(testsupport::distinctScale(3)); },
                    N},
        VerdictCase{"ScaleCutShowingAnotherIndex",
                    {TuneScaleDump, 3},
                    []
                    { return cut(generator().createTuneScaleDump(2, testsupport::distinctScale(3)), 100); },
                    N},
        VerdictCase{"OctaveOfTheIndexAskedFor",
                    {TuneOctDump, 4},
                    [] { return generator().createTuneOctDump(4, testsupport::distinctOctave(4)); },
                    A},
        VerdictCase{"OctaveOfAnotherIndex",
                    {TuneOctDump, 4},
                    [] { return generator().createTuneOctDump(1, testsupport::distinctOctave(4)); },
                    N},
        VerdictCase{"OctaveOneByteLonger",
                    {TuneOctDump, 4},
                    []
                    { return lengthened(generator().createTuneOctDump(4, testsupport::distinctOctave(4))); },
                    B},
        VerdictCase{"CurrentProgram",
                    {CurrentProgramDump},
                    [] { return generator().createCurrentProgramDump(testsupport::distinctProgram(1)); },
                    A},
        VerdictCase{
            "ProgramDumpForTheCurrentProgram", {CurrentProgramDump}, [] { return programDump(1); }, N},
        VerdictCase{"RefusalOfAProgramRequest", {ProgramDump, 37}, [] { return generator().createNak(); }, R},
        VerdictCase{"AcknowledgementOfAWrite", {}, [] { return generator().createAck(); }, A},
        VerdictCase{"RefusalOfAWrite", {}, [] { return generator().createNak(); }, R},
        VerdictCase{"BrokenDumpDuringAWrite", {}, [] { return cut(programDump(37), 300); }, N},
        VerdictCase{"EchoOfTheRequest",
                    {ProgramDump, 37},
                    [] { return generator().createProgramDumpRequest(37); },
                    N},
        VerdictCase{
            "IdentityRequestDuringAWrite", {}, [] { return generator().createIdentityRequest(); }, N}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
} // namespace
