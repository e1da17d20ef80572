#pragma once

#include <vector>

namespace p40716_menu
{
// The program numbers selected in the program list, in selection order.
std::vector<int> selectedProgramNumbers();
} // namespace p40716_menu
