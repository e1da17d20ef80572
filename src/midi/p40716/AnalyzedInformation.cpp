/*
 * Holds one shared default result, of kind Unknown, for unrecognised messages.
 */
#include "midi/p40716/AnalyzedInformation.h"

namespace p40716_midi
{
const AnalyzedInformation& AnalyzedInformation::unrecognised()
{
    static const AnalyzedInformation instance;
    return instance;
}
} // namespace p40716_midi
