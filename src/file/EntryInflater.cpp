#include "file/EntryInflater.h"

#include <zlib.h>

namespace file
{
namespace
{
// zlib's largest window, without its header: the raw deflate data of a ZIP entry.
constexpr int rawInflateWindowBits = -15;
// Library entries are small records; larger ones grow the block by doubling.
constexpr size_t firstBlockSize = 4096;
} // namespace

struct EntryInflater::State
{
    z_stream stream{};
    bool initialised = false;

    ~State()
    {
        if (initialised)
            inflateEnd(&stream);
    }

    bool start()
    {
        if (!initialised)
            return initialised = inflateInit2(&stream, rawInflateWindowBits) == Z_OK;
        return inflateReset(&stream) == Z_OK;
    }
};

EntryInflater::EntryInflater() : state(std::make_unique<State>()) {}

EntryInflater::~EntryInflater() = default;

bool EntryInflater::inflate(const void* data, size_t numBytes, size_t limit, juce::MemoryBlock& target)
{
    if (!state->start())
        return false;

    auto& stream = state->stream;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = (uInt)numBytes;

    // One byte beyond the limit tells an entry that is too large from one that fits.
    const size_t capacity = limit + 1;
    target.setSize(juce::jmin(capacity, juce::jmax(firstBlockSize, numBytes * 4)));
    size_t produced = 0;
    for (;;)
    {
        if (produced == target.getSize())
        {
            if (produced == capacity)
                return false;
            target.setSize(juce::jmin(capacity, produced * 2));
        }
        stream.next_out = static_cast<Bytef*>(target.getData()) + produced;
        stream.avail_out = (uInt)(target.getSize() - produced);
        const auto result = ::inflate(&stream, Z_NO_FLUSH);
        produced = target.getSize() - stream.avail_out;

        // The data's end, or its bytes ran out (a truncated entry yields what it holds, as
        // through the framework's reader); anything else is corrupt data.
        const bool ended = result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_in == 0);
        if (ended && produced < capacity)
        {
            target.setSize(produced);
            return true;
        }
        if (result != Z_OK)
            return false;
    }
}
} // namespace file
