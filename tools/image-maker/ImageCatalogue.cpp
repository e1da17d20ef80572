#include "ImageCatalogue.h"

#include "ArtworkPainter.h"
#include "HeaderPainter.h"
#include "OctaveKeyboard.h"
#include "SurfacePainter.h"

namespace imagemaker
{
namespace
{
// The tuning editor draws its panel at half size, with the keyboard where the key lights lie.
const juce::Rectangle<float> tuningPanelKeyboard{0.0f, 326.0f, 900.0f, 370.0f};

juce::String numbered(const char* stem, int key)
{
    return stem + juce::String(key).paddedLeft('0', 2) + ".png";
}
} // namespace

std::vector<CataloguedImage> catalogue()
{
    std::vector<CataloguedImage> images{
        {"application_icon.png", 512, 512, [](juce::Graphics& g) { paintApplicationIcon(g, 512.0f); }},
        {"header_logo.png", 504, 104,
         [](juce::Graphics& g) {
             paintLogo(g, {504.0f, 104.0f});
         }},
        // The header fills the display's black field under the frame at (44, 8, 424, 84).
        {"header_display_frame.png", 528, 104,
         [](juce::Graphics& g) {
             paintDisplayFrame(g, {528.0f, 104.0f}, {44.0f, 8.0f, 424.0f, 84.0f});
         }},
        {"button_face.png", 160, 48,
         [](juce::Graphics& g) {
             paintButtonFace(g, {160.0f, 48.0f}, false);
         }},
        {"button_face_pressed.png", 160, 48,
         [](juce::Graphics& g) {
             paintButtonFace(g, {160.0f, 48.0f}, true);
         }},
        {"right_pane_background.png", 2160, 458,
         [](juce::Graphics& g) {
             paintBrushedSurface(g, {2160, 458});
         }},
        {"tuning_editor_background.png", 1090, 696,
         [](juce::Graphics& g) {
             paintTuningEditorPanel(g, {1090.0f, 696.0f}, tuningPanelKeyboard);
         }},
        {"big_keyboard_unlit.png", 450, 186, [](juce::Graphics&) {}},
        {"mini_keyboard_unlit.png", 42, 16, [](juce::Graphics&) {}},
        {"mini_keyboard_octave.png", 42, 16,
         [](juce::Graphics& g) {
             OctaveKeyboard({42.0f, 16.0f}).draw(g);
         }},
        // The top section ends at G (note 127): five of the seven white keys.
        {"mini_keyboard_c_to_g.png", 42, 16,
         [](juce::Graphics& g) {
             OctaveKeyboard({42.0f, 16.0f}).draw(g, 7);
         }},
        // Note 127's light covers only that partial keyboard, so it is 5 white keys wide.
        {"mini_keyboard_lit_note127.png", 60, 32,
         [](juce::Graphics& g) {
             OctaveKeyboard({84.0f, 32.0f}).drawLight(g, 7);
         }},
        {"about_picture.png", 1200, 800,
         [](juce::Graphics& g) {
             paintAboutPicture(g, {1200.0f, 800.0f});
         }},
    };

    for (int key = 0; key < 12; ++key)
    {
        images.push_back({numbered("big_keyboard_lit_", key), 900, 372, [key](juce::Graphics& g) {
                              OctaveKeyboard({900.0f, 372.0f}).drawLight(g, key);
                          }});
        images.push_back({numbered("mini_keyboard_lit_", key), 84, 32, [key](juce::Graphics& g) {
                              OctaveKeyboard({84.0f, 32.0f}).drawLight(g, key);
                          }});
    }
    return images;
}

juce::Image renderIcon(int size)
{
    juce::Image image(juce::Image::ARGB, size, size, true);
    juce::Graphics g(image);
    paintApplicationIcon(g, (float)size);
    return image;
}
} // namespace imagemaker
