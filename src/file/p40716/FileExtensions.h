#pragma once

namespace p40716_file
{
// The extensions of the files the program reads and writes, dot included.
namespace extension
{
constexpr const char* library = ".qrvllib";
constexpr const char* program = ".qrvlprog";
constexpr const char* tuneScale = ".qrvltuns";
constexpr const char* tuneOct = ".qrvltuno";
constexpr const char* preset = ".qrvlpreset";
constexpr const char* quenorEditor = ".qrvle_all";
constexpr const char* scala = ".scl";
constexpr const char* keyboardMap = ".kbm";
constexpr const char* syx = ".syx";
} // namespace extension
} // namespace p40716_file
