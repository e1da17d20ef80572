#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui::palette
{
// The program's colours, in one place. Dialogs, the preset window and the main window's own
// controls are drawn from these, so that every text stands on a background chosen with it.
// Colours that the windows' designs fix (the dialogs' white page, the menus' light grey, the
// dark red highlight, the program list's black) are the same values here.

// Pages: dialogs and the windows' light areas.
constexpr juce::uint32 page = 0xffffffff;
constexpr juce::uint32 text = 0xff1e1e1e;
// Text of controls that are switched off: lighter, still readable on the page.
constexpr juce::uint32 disabledText = 0xff6a6a6a;

// Fields the user types into or chooses from.
constexpr juce::uint32 field = 0xffffffff;
constexpr juce::uint32 fieldOutline = 0xff8c8c8c;
constexpr juce::uint32 focusOutline = 0xff440404;

// Flat buttons.
constexpr juce::uint32 buttonFace = 0xffe6e6e6;
constexpr juce::uint32 buttonOutline = 0xff9a9a9a;

// The dark red that marks what is chosen: open menu titles, highlighted items, selected text,
// a pressed button, a ticked box.
constexpr juce::uint32 accent = 0xff440404;
constexpr juce::uint32 accentText = 0xffffffff;

// Menus (the menu bar and the menus that drop from it).
constexpr juce::uint32 menuBar = 0xffd3d3d3;
constexpr juce::uint32 menuBackground = 0xffd3d3d3;
constexpr juce::uint32 menuText = 0xff000000;
// A menu title under the pointer while no menu is open.
constexpr juce::uint32 menuHover = 0xffb4b4b4;

// The graphite of the lists and of the headers above them.
constexpr juce::uint32 graphite = 0xff262626;
constexpr juce::uint32 graphiteText = 0xffffffff;
constexpr juce::uint32 listBackground = 0xff000000;

// The title bar and outline of the windows the program frames itself (the dialogs): graphite as
// the list headers, the title in their white, the close button lit in the accent under the
// pointer.
constexpr juce::uint32 titleBar = graphite;
constexpr juce::uint32 titleBarText = graphiteText;

// The amber of progress: dark text stays readable on its filled and its empty part.
constexpr juce::uint32 progressFill = 0xffe0a84a;
constexpr juce::uint32 progressTrack = 0xfff0f0f0;

// Type scale: body text of dialogs and controls, and the smaller text of details.
constexpr float bodyTextHeight = 15.0f;
constexpr float smallTextHeight = 13.0f;
} // namespace ui::palette
