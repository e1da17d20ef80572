#pragma once

#include <juce_graphics/juce_graphics.h>

namespace p40716_ui
{
// The pictures built into the program (resources/images), by their role.
enum class EmbeddedImage
{
    applicationIcon,        // 512×512
    headerLogo,             // 504×104
    headerDisplayFrame,     // 528×104, clear where the display's black field shows through
    buttonFace,             // 160×48
    buttonFacePressed,      // 160×48
    rightPaneBackground,    // 2160×458
    tuningEditorBackground, // 1090×696, drawn at half size
    bigKeyboardUnlit,       // 450×186
    miniKeyboardUnlit,      // 42×16
    miniKeyboardOctave,     // 42×16
    miniKeyboardCToG,       // 42×16, the five white keys of the top section at the left
    miniKeyboardNote127Lit, // 60×32: G lit on the top section's five white keys, drawn at 30×16
    aboutPicture            // 1200×800, drawn at half size
};

// The embedded pictures, decoded once through the framework's image cache. A picture that
// cannot be decoded is an invalid (empty) image, which draws nothing.
class ImageResources
{
public:
    static juce::Image get(EmbeddedImage image);
    // The big keyboard with key 0 (C) … 11 (B) lit, 900×372, drawn at half size over it.
    static juce::Image bigKeyboardLit(int key);
    // A mini keyboard with key 0 … 11 lit, 84×32, drawn at half size over it.
    static juce::Image miniKeyboardLit(int key);

    // The embedded PNG file's name, for the role or for a lit key.
    static juce::String fileName(EmbeddedImage image);
    static juce::String bigKeyboardLitFileName(int key);
    static juce::String miniKeyboardLitFileName(int key);
};

// One embedded picture, decoded when it is first drawn: the pictures of a page that is not shown
// yet (the MICROTUNING page's backgrounds and keyboard, about 7.5 MB decoded) then cost nothing
// before the window first shows.
class EmbeddedPicture
{
public:
    explicit EmbeddedPicture(EmbeddedImage pictureRole) : role(pictureRole) {}

    const juce::Image& get() const
    {
        if (!image.isValid())
            image = ImageResources::get(role);
        return image;
    }

    bool isDecoded() const { return image.isValid(); }

private:
    const EmbeddedImage role;
    mutable juce::Image image;
};
} // namespace p40716_ui
