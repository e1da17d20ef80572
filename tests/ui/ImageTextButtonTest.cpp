/*
 * Paints an image button into an offscreen image and checks its default text style, that each
 * button state shows its own face image with the text over it, and that the text is centred across
 * the button. The helper builds the button with flat single-colour faces, so one sampled pixel
 * tells which face was drawn.
 */
#include "ui/lookandfeel/ImageTextButton.h"

#include <gtest/gtest.h>

namespace
{
// A solid 160 x 48 image, twice the size of the 80 x 24 button, so drawing it needs rescaling.
juce::Image filled(juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, 160, 48, true);
    image.clear(image.getBounds(), colour);
    return image;
}

// Two distinct opaque colours, so a pixel shows which face was used.
const juce::Colour face(0xff203040);
const juce::Colour pressedFace(0xff605040);

struct StateCase
{
    const char* name;
    juce::Button::ButtonState state;
    juce::Colour expectedFace;
};

std::ostream& operator<<(std::ostream& stream, const StateCase& c)
{
    return stream << c.name;
}

// A header button: the face, the same face when hovered, the pressed face when held down.
class HeaderStyleButton
{
public:
    HeaderStyleButton() : button("new button")
    {
        // Images are rescaled to the bounds without keeping proportions. No over image is given,
        // so hovering draws the normal face, and every overlay colour is transparent, so the faces
        // keep their colour.
        button.setImages(false, true, false, filled(face), 1.0f, juce::Colour(0x00000000), {}, 1.0f,
                         juce::Colour(0x00000000), filled(pressedFace), 1.0f, juce::Colour(0x00000000));
        button.setBounds(0, 0, 80, 24);
    }

    juce::Image snapshot()
    {
        // The image starts transparent, so only what the button paints has colour.
        juce::Image image(juce::Image::ARGB, 80, 24, true);
        juce::Graphics g(image);
        button.paintEntireComponent(g, false);
        return image;
    }

    ui::ImageTextButton button;
};
} // namespace

TEST(ImageTextButton, StartsWithWhiteThirteenPointText)
{
    ui::ImageTextButton button("new button");
    EXPECT_EQ(button.textColour, juce::Colour(0xffffffff));
    EXPECT_FLOAT_EQ(button.font.getHeight(), 13.0f);
    EXPECT_FALSE(button.font.isBold());
}

class ImageTextButtonState : public testing::TestWithParam<StateCase>
{
};

TEST_P(ImageTextButtonState, DrawsTheImageOfItsStateWithTheTextOverIt)
{
    HeaderStyleButton header;
    header.button.setButtonText("WRITE ALL");
    header.button.textColour = juce::Colours::red;
    header.button.font = juce::Font(16.0f, juce::Font::bold);
    header.button.setState(GetParam().state);

    const auto image = header.snapshot();
    // Pixel (1, 1) lies in the corner, away from the centred text, so it shows the bare face.
    EXPECT_EQ(image.getPixelAt(1, 1), GetParam().expectedFace);

    // Only exactly red pixels count, because anti-aliased edges blend with the face, so a count
    // above 20 means solid text was drawn.
    int textPixels = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 24; ++y)
            textPixels += image.getPixelAt(x, y) == juce::Colours::red ? 1 : 0;
    EXPECT_GT(textPixels, 20);
}

INSTANTIATE_TEST_SUITE_P(States, ImageTextButtonState,
                         testing::Values(StateCase{"normal", juce::Button::buttonNormal, face},
                                         StateCase{"over", juce::Button::buttonOver, face},
                                         StateCase{"down", juce::Button::buttonDown, pressedFace}));

TEST(ImageTextButton, CentresItsTextInTheWholeButton)
{
    HeaderStyleButton header;
    header.button.setButtonText("I");
    header.button.textColour = juce::Colours::red;
    header.button.font = juce::Font(20.0f, juce::Font::bold);

    const auto image = header.snapshot();
    // Starting left at 80 and right at -1 makes the assertion below fail when no text pixel is
    // found.
    int left = 80, right = -1;
    // The loose colour test (red above 200, green below 80) also takes in the blended edge pixels
    // of the glyph.
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 24; ++y)
            if (image.getPixelAt(x, y).getRed() > 200 && image.getPixelAt(x, y).getGreen() < 80)
            {
                left = juce::jmin(left, x);
                right = juce::jmax(right, x);
            }
    ASSERT_GE(right, left);
    // The text midpoint must lie within 2 pixels of 40, the centre of the 80-pixel width.
    EXPECT_NEAR((left + right) / 2.0, 40.0, 2.0);
}
