#include "file/EntryDeflater.h"

#include <array>
#include <zlib.h>

namespace file
{
namespace
{
// zlib's largest window, without its header: the raw deflate data of a ZIP entry.
constexpr int rawDeflateWindowBits = -15;
constexpr int memoryLevel = 8;
// The pieces in which the input reaches zlib and the output leaves it.
constexpr size_t inputPiece = 2048;
constexpr size_t outputPiece = 32768;
} // namespace

struct EntryDeflater::State
{
    z_stream stream{};
    bool initialised = false;
    int level = 0;
    std::array<Bytef, outputPiece> output{};

    ~State()
    {
        if (initialised)
            deflateEnd(&stream);
    }

    // A compressor at this level that has seen no data yet.
    bool start(int newLevel)
    {
        if (!initialised)
        {
            initialised = deflateInit2(&stream, newLevel, Z_DEFLATED, rawDeflateWindowBits, memoryLevel,
                                       Z_DEFAULT_STRATEGY) == Z_OK;
            level = newLevel;
            return initialised;
        }
        if (deflateReset(&stream) != Z_OK)
            return false;
        // On a compressor that has seen no data this only changes the parameters, as
        // initialising it at the new level would.
        if (newLevel != level && deflateParams(&stream, newLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        level = newLevel;
        return true;
    }

    // Runs zlib until it has taken all pending input (or, finishing, written the end of the
    // stream), handing each piece of output to target.
    bool run(int flush, juce::OutputStream& target)
    {
        for (;;)
        {
            stream.next_out = output.data();
            stream.avail_out = (uInt)output.size();
            const auto result = ::deflate(&stream, flush);
            if (result != Z_OK && result != Z_STREAM_END)
                return false;
            const auto produced = output.size() - stream.avail_out;
            if (produced > 0 && !target.write(output.data(), produced))
                return false;
            if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0)
                return true;
        }
    }
};

EntryDeflater::EntryDeflater() : state(std::make_unique<State>()) {}

EntryDeflater::~EntryDeflater() = default;

bool EntryDeflater::deflate(const void* data, size_t numBytes, int level, juce::OutputStream& target)
{
    if (!state->start(juce::jlimit(1, 9, level)))
        return false;

    auto* bytes = static_cast<const Bytef*>(data);
    for (size_t done = 0; done < numBytes; done += inputPiece)
    {
        state->stream.next_in = const_cast<Bytef*>(bytes + done);
        state->stream.avail_in = (uInt)juce::jmin(inputPiece, numBytes - done);
        if (!state->run(Z_NO_FLUSH, target))
            return false;
    }
    state->stream.next_in = nullptr;
    state->stream.avail_in = 0;
    return state->run(Z_FINISH, target);
}
} // namespace file
