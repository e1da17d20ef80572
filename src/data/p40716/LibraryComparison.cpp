/*
 * Compares two libraries place by place. Bit masks, built once from the parameter table, split a
 * program image into the parts a report names. compareTable gives every program, scale and octave
 * a status. compare then checks program texts and fills in the list of differing parts for each
 * changed program. wordOf turns statuses and parts into printed words.
 */
#include "data/p40716/LibraryComparison.h"

#include "data/p40716/ProgramParameters.h"

namespace p40716_data
{
namespace
{
using Mask = std::array<juce::uint8, ProgramData::imageSize>;

// The bits of the image a parameter row occupies.
void addRowBits(Mask& mask, int row)
{
    // A row the table does not know adds no bits, so that part's mask stays empty and never
    // reports a difference.
    const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup, row);
    if (!descriptor.has_value())
        return;
    const int totalBits = 8 * descriptor->byteCount;
    // highest counts from the least significant end of the whole field. For example, byteCount 2,
    // bitOffset 3 and bitWidth 4 give totalBits 16 and highest 12, and the loop marks bits 12 down
    // to 9. Traced through the lines below, these become bits 4 to 1 of the byte at offset.
    const int highest = totalBits - 1 - descriptor->bitOffset;
    for (int bit = highest; bit > highest - descriptor->bitWidth && bit >= 0; --bit)
    {
        // Bytes are read most significant first.
        const int byte = descriptor->offset + (totalBits - 1 - bit) / 8;
        // A bit that would fall outside the image is dropped rather than written past the mask.
        if (juce::isPositiveAndBelow(byte, ProgramData::imageSize))
            mask[static_cast<size_t>(byte)] |= static_cast<juce::uint8>(1 << (bit % 8));
    }
}

// The masks of name, vco1, vco2, slider and microtuning, in that order.
const std::array<Mask, 5>& partMasks()
{
    // Built on the first call and kept for the rest of the run. A function-local static is
    // initialized only once, even when several threads call at the same time.
    static const auto masks = []
    {
        std::array<Mask, 5> parts{};
        // Rows 0 to nameLength - 1 are taken as the name's characters, and all of them feed the
        // single name mask.
        for (int i = 0; i < ProgramData::nameLength; ++i)
            addRowBits(parts[0], i);
        addRowBits(parts[1], ProgramParameters::vco1WaveRow);
        addRowBits(parts[2], ProgramParameters::vco2WaveRow);
        addRowBits(parts[3], ProgramParameters::sliderAssignRow);
        addRowBits(parts[4], ProgramParameters::scaleSetRow);
        return parts;
    }();
    return masks;
}

// True when any bit selected by the mask differs between the two images.
bool differsUnder(const ProgramData::Image& a, const ProgramData::Image& b, const Mask& mask)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (((a[i] ^ b[i]) & mask[i]) != 0)
            return true;
    return false;
}

// One item per place: missing unless both hold it, same, or changed. A changed place of B is
// moved when its sound left another place: B's place N equals A's place M, and B's own M no
// longer equals A's M. A copy whose original is still in its place, or a blank program that
// equals some blank of A, is only changed.
template <size_t N, typename RecordAt, typename Same>
std::vector<ComparedItem> compareTable(const std::array<bool, N>& aHolds, const std::array<bool, N>& bHolds,
                                       RecordAt&& inA, RecordAt&& inB, Same&& same)
{
    std::vector<ComparedItem> items;
    for (size_t i = 0; i < N; ++i)
    {
        ComparedItem item;
        item.number = static_cast<int>(i) + 1;
        // A place that either side lacks is reported missing without its records being compared.
        if (!aHolds[i] || !bHolds[i])
            item.status = ComparisonStatus::missing;
        else if (!same(inA(static_cast<int>(i)), inB(static_cast<int>(i))))
        {
            item.status = ComparisonStatus::changed;
            // Scans the other places in order and stops at the first that qualifies, so sameAs is
            // the lowest such number. Example: A holds X at 3 and Y at 7, while B holds X at 7 and
            // something else at 3. Place 7 becomes moved with sameAs 3.
            for (size_t other = 0; other < N; ++other)
                if (other != i && aHolds[other] && bHolds[other] &&
                    same(inA(static_cast<int>(other)), inB(static_cast<int>(i))) &&
                    !same(inA(static_cast<int>(other)), inB(static_cast<int>(other))))
                {
                    item.status = ComparisonStatus::moved;
                    item.sameAs = static_cast<int>(other) + 1;
                    break;
                }
        }
        items.push_back(item);
    }
    return items;
}

// Tunings are equal when their note lists are equal; nothing else they hold is compared.
template <typename Tuning>
bool sameNotes(const Tuning& x, const Tuning& y)
{
    return x.getNotes() == y.getNotes();
}
} // namespace

// Copies the library and marks all 112 places as held.
LibraryContents LibraryContents::whole(const LibraryData& library, bool carriesTexts)
{
    LibraryContents contents;
    contents.library = library;
    contents.programs.fill(true);
    contents.scales.fill(true);
    contents.octaves.fill(true);
    contents.carriesTexts = carriesTexts;
    return contents;
}

std::vector<ProgramDifference> imageDifferences(const ProgramData::Image& a, const ProgramData::Image& b)
{
    std::vector<ProgramDifference> differences;
    const auto& masks = partMasks();
    // Each mask is ORed into known. After the loop, known is inverted so that it selects every bit
    // no part claims, and a difference there is reported as other.
    Mask known{};
    for (size_t part = 0; part < masks.size(); ++part)
    {
        if (differsUnder(a, b, masks[part]))
            differences.push_back(static_cast<ProgramDifference>(part));
        for (size_t i = 0; i < known.size(); ++i)
            known[i] |= masks[part][i];
    }
    for (auto& bits : known)
        bits = static_cast<juce::uint8>(~bits);
    if (differsUnder(a, b, known))
        differences.push_back(ProgramDifference::other);
    return differences;
}

LibraryComparison LibraryComparison::compare(const LibraryContents& a, const LibraryContents& b)
{
    LibraryComparison result;
    // Each accessor keeps a reference to its side. a and b outlive the compareTable call, so the
    // references stay valid throughout it.
    const auto programIn = [](const LibraryContents& side)
    {
        return [&side](int i) -> const ProgramData& { return side.library.program(i); };
    };
    result.programs =
        compareTable(a.programs, b.programs, programIn(a), programIn(b),
                     [](const ProgramData& x, const ProgramData& y) { return x.getImage() == y.getImage(); });

    // Texts count where both sides keep them; a program whose image is the same but whose
    // texts differ is changed too.
    const bool texts = a.carriesTexts && b.carriesTexts;
    // Only same and changed programs are revisited. Missing ones are left alone, and moved ones
    // keep their status with an empty list of differences.
    for (auto& item : result.programs)
    {
        if (item.status != ComparisonStatus::same && item.status != ComparisonStatus::changed)
            continue;
        const auto& inA = a.library.program(item.number - 1).getInformation();
        const auto& inB = b.library.program(item.number - 1).getInformation();
        const bool programmerDiffers = texts && inA.getProgrammer() != inB.getProgrammer();
        const bool commentDiffers = texts && inA.getComment() != inB.getComment();
        // A changed program always gets its list filled. A same program becomes changed only
        // through its texts; then imageDifferences finds nothing, and the list holds only
        // programmer and/or comment.
        if (item.status == ComparisonStatus::same && !programmerDiffers && !commentDiffers)
            continue;
        item.status = ComparisonStatus::changed;
        item.differences = imageDifferences(a.library.program(item.number - 1).getImage(),
                                            b.library.program(item.number - 1).getImage());
        if (programmerDiffers)
            item.differences.push_back(ProgramDifference::programmer);
        if (commentDiffers)
            item.differences.push_back(ProgramDifference::comment);
    }

    const auto scaleIn = [](const LibraryContents& side)
    {
        return [&side](int i) -> const TuneScaleData& { return side.library.scale(i); };
    };
    result.scales = compareTable(a.scales, b.scales, scaleIn(a), scaleIn(b), sameNotes<TuneScaleData>);
    const auto octaveIn = [](const LibraryContents& side)
    {
        return [&side](int i) -> const TuneOctData& { return side.library.octave(i); };
    };
    result.octaves = compareTable(a.octaves, b.octaves, octaveIn(a), octaveIn(b), sameNotes<TuneOctData>);
    return result;
}

bool LibraryComparison::hasDifferences() const
{
    // Every status other than same counts, missing included. So if either side holds fewer than
    // all places, the comparison always reports differences.
    for (const auto* items : {&programs, &scales, &octaves})
        for (const auto& item : *items)
            if (item.status != ComparisonStatus::same)
                return true;
    return false;
}

const char* wordOf(ComparisonStatus status)
{
    switch (status)
    {
    case ComparisonStatus::same:
        return "same";
    case ComparisonStatus::changed:
        return "changed";
    case ComparisonStatus::moved:
        return "moved";
    case ComparisonStatus::missing:
        return "missing";
    }
    // Reached only for a value outside the enumeration, since the switch covers all four.
    return "";
}

const char* wordOf(ProgramDifference difference)
{
    static const char* const words[] = {"name",        "vco1",  "vco2",       "slider",
                                        "microtuning", "other", "programmer", "comment"};
    // Indexed by the enumeration's value, so the words must stay in ProgramDifference's
    // declaration order.
    return words[static_cast<int>(difference)];
}
} // namespace p40716_data
