/*
 * Parses a --program value into a zero-based index.
 */
#include "cli/ProgramNumber.h"

namespace cli
{
int programIndexOf(const juce::String& text)
{
    // At most three plain digits: "007" gives 6, while "0", "+7" and "101" give -1.
    if (text.isEmpty() || text.length() > 3 || !text.containsOnly("0123456789"))
        return -1;
    const int number = text.getIntValue();
    return number >= 1 && number <= 100 ? number - 1 : -1;
}
} // namespace cli
