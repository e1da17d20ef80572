/*
 * Decodes every embedded picture and checks its pixel size, then samples pixels to check
 * transparency. Each lit key image must light only its own key, the unlit keyboards must be clear
 * in the middle, and the header frame must be clear over its black field. Keys outside 0 to 11
 * must give an invalid image. The size cases are built as a list whose decoders run only inside
 * each test.
 */
#include "ui/p40716/lookandfeel/ImageResources.h"

#include <gtest/gtest.h>

using p40716_ui::EmbeddedImage;
using p40716_ui::ImageResources;

namespace
{
// One size case: a printable role name, a deferred decode, and the expected width and height.
struct ImageCase
{
    const char* role;
    std::function<juce::Image()> decode;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& stream, const ImageCase& c)
{
    return stream << c.role;
}

// The enum value is captured by copy, so the decode can run later in the test body.
ImageCase role(const char* name, EmbeddedImage image, int width, int height)
{
    return {name, [image] { return ImageResources::get(image); }, width, height};
}

std::vector<ImageCase> allImages()
{
    std::vector<ImageCase> cases{
        role("applicationIcon", EmbeddedImage::applicationIcon, 512, 512),
        role("headerLogo", EmbeddedImage::headerLogo, 504, 104),
        role("headerDisplayFrame", EmbeddedImage::headerDisplayFrame, 528, 104),
        role("buttonFace", EmbeddedImage::buttonFace, 160, 48),
        role("buttonFacePressed", EmbeddedImage::buttonFacePressed, 160, 48),
        role("rightPaneBackground", EmbeddedImage::rightPaneBackground, 2160, 458),
        role("tuningEditorBackground", EmbeddedImage::tuningEditorBackground, 1090, 696),
        role("bigKeyboardUnlit", EmbeddedImage::bigKeyboardUnlit, 450, 186),
        role("miniKeyboardUnlit", EmbeddedImage::miniKeyboardUnlit, 42, 16),
        role("miniKeyboardOctave", EmbeddedImage::miniKeyboardOctave, 42, 16),
        role("miniKeyboardCToG", EmbeddedImage::miniKeyboardCToG, 42, 16),
        role("miniKeyboardNote127Lit", EmbeddedImage::miniKeyboardNote127Lit, 60, 32),
        role("aboutPicture", EmbeddedImage::aboutPicture, 1200, 800),
    };
    // Adds one case per key for both keyboards; each lit image is twice the size of its unlit one,
    // 900 x 372 against 450 x 186 and 84 x 32 against 42 x 16.
    for (int key = 0; key < 12; ++key)
    {
        cases.push_back({"bigKeyboardLit", [key] { return ImageResources::bigKeyboardLit(key); }, 900, 372});
        cases.push_back({"miniKeyboardLit", [key] { return ImageResources::miniKeyboardLit(key); }, 84, 32});
    }
    return cases;
}
} // namespace

class EmbeddedImageSize : public testing::TestWithParam<ImageCase>
{
};

TEST_P(EmbeddedImageSize, DecodesToItsStatedSize)
{
    const auto image = GetParam().decode();
    // ASSERT ends the test on an invalid image, so no size is read from it.
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), GetParam().width);
    EXPECT_EQ(image.getHeight(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, EmbeddedImageSize, testing::ValuesIn(allImages()));

TEST(EmbeddedImages, ALitKeyImageLightsOnlyItsOwnKey)
{
    // C (key 0) is the leftmost white key and B (key 11) the rightmost.
    const auto c = ImageResources::bigKeyboardLit(0);
    const auto b = ImageResources::bigKeyboardLit(11);
    // Row 360 lies within the 372-pixel height, and x 30 and x 870 sit near the left and right
    // ends of the 900-pixel width.
    const int nearBottom = 360;
    EXPECT_GT(c.getPixelAt(30, nearBottom).getAlpha(), 0);
    EXPECT_EQ(c.getPixelAt(870, nearBottom).getAlpha(), 0);
    EXPECT_EQ(b.getPixelAt(30, nearBottom).getAlpha(), 0);
    EXPECT_GT(b.getPixelAt(870, nearBottom).getAlpha(), 0);
}

TEST(EmbeddedImages, TheUnlitImagesAreClearSoTheKeyboardBelowShows)
{
    for (const auto role : {EmbeddedImage::bigKeyboardUnlit, EmbeddedImage::miniKeyboardUnlit})
    {
        const auto image = ImageResources::get(role);
        // The centre pixel must be fully transparent.
        EXPECT_EQ(image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2).getAlpha(), 0);
    }
}

TEST(EmbeddedImages, TheDisplayFrameIsClearWhereTheBlackFieldShows)
{
    // The first sample works out to pixel (256, 68) of the 528 x 104 image, which must be nearly
    // clear, while (20, 52) must be fully opaque.
    const auto frame = ImageResources::get(EmbeddedImage::headerDisplayFrame);
    // The header fills (276, 12, 212, 42) black under the frame drawn at twice its scale at (254, 8).
    EXPECT_LT(frame.getPixelAt((276 - 254 + 106) * 2, (12 - 8 + 30) * 2).getAlpha(), 40);
    EXPECT_EQ(frame.getPixelAt(20, 52).getAlpha(), 255);
}

TEST(EmbeddedImages, AKeyOutsideTheOctaveGivesAnEmptyImage)
{
    // 12 is one past the last key and -1 is one before the first.
    EXPECT_FALSE(ImageResources::bigKeyboardLit(12).isValid());
    EXPECT_FALSE(ImageResources::miniKeyboardLit(-1).isValid());
}
