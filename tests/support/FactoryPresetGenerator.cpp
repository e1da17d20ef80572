/*
 * Generates a fixed 100-program preset from the program index alone, so every run yields the same
 * data. Each program starts from a default image, and programAt patches the oscillator wave bits,
 * a slider assignment and the scale set byte. It then adds the name, a category comment and a
 * fixed programmer. The name table, categoryOf and scaleSetOf share one layout: indexes below 80
 * are ordinary programs in five categories, and 80 to 99 are the microtuning studies.
 */
#include "support/FactoryPresetGenerator.h"

namespace testsupport
{
namespace
{
// The preset window shows the first 80; the last 20 are the microtuning studies.
const char* const names[p40716_data::PresetData::numPrograms] = {
    // Bass
    "Acid Line", "Rubber Bass", "Sub Growl", "Fat Saw Bass", "Square Punch", "Tri Sub", "Reso Bass",
    "Sync Bass", "Drive Bass", "Deep Pulse", "Wobble Low", "Dub Plate", "Funk Slap", "Round Bass",
    "Octave Bass", "Bite Bass", "Rubber Band", "Low Rider", "Grit Bass", "Mono Thump",
    // Lead
    "Screamer", "Sync Lead", "Ring Lead", "Soft Lead", "Glide Lead", "Saw Solo", "Square Solo", "Whistle",
    "Reed Lead", "Brass Lead", "Fuzz Lead", "Bright Lead", "Vox Lead", "Detune Lead", "Porta Lead",
    "Hollow Lead", "Chip Lead", "Siren Lead", "Warm Lead", "Edge Lead",
    // Pad and drone
    "Slow Swell", "Dark Drone", "Wind Pad", "Mono Strings", "Glass Drone", "Tidal Pad", "Cathedral",
    "Dust Cloud", "Low Hum", "Aurora", "Ether", "Night Drive", "Haze", "Deep Space", "Tape Drone",
    // Sequence and arpeggio
    "Seq Pluck", "Seq Bass", "Arp Blip", "Pulse Seq", "Step Acid", "Gate Seq", "Motor Seq", "Bubble Seq",
    "Tick Tock", "Mono Arp", "Run Seq", "Bounce Seq", "Machine", "Chug Seq", "Skip Seq",
    // Effects
    "Laser Zap", "Rain Drops", "Alarm", "Sweep Up", "Noise Hit", "Robot Talk", "Thunder", "UFO", "Glitch",
    "Drop Down",
    // Microtuning studies
    "Pure Major", "Pure Minor", "Pythagoras", "Werckmeister", "Kirnberger", "Slendro Bell", "Pelog Bell",
    "Gamelan Lead", "Raga Drone", "Maqam Lead", "Ionian Map", "Dorian Map", "Penta Keys", "Reverse Keys",
    "User Scale 1", "User Scale 2", "User Scale 3", "User Oct 1", "User Oct 2", "AFX Drift"};

const char* const categories[] = {"Bass", "Lead", "Pad", "Sequence", "Effect", "Microtuning"};

// Boundaries follow the groups of names: 0–19 Bass, 20–39 Lead, 40–54 Pad, 55–69 Sequence, 70–79
// Effect, and every index from 80 on Microtuning.
const char* categoryOf(int index)
{
    return index < 20   ? categories[0]
           : index < 40 ? categories[1]
           : index < 55 ? categories[2]
           : index < 70 ? categories[3]
           : index < 80 ? categories[4]
                        : categories[5];
}

// Slider assignments that have a name in the program parameter table.
const int sliderTargets[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                             31, 32, 33, 34, 35, 36, 37, 39, 40, 47, 48, 51, 52, 53, 54, 55, 56, 57};

// The microtuning (scale set byte) of each program: mostly equal temperament, every ninth of
// the first 80 on a factory tuning, and the studies on factory tunings, user scales 1 to 3
// and user octaves 1 and 2.
int scaleSetOf(int index)
{
    // Among the first 80, indexes 4, 13, 22 and so on get 1 + (index / 9) % 13: 13 gives 2 and 76
    // gives 9. All others stay 0.
    if (index < 80)
        return index % 9 == 4 ? 1 + (index / 9) % 13 : 0;
    const int study = index - 80;
    // Studies 0–13 take 1–14, 14–16 (the User Scale names) take 128–130, 17–18 (the User Oct
    // names) take 134–135, and the last study takes 14.
    if (study < 14)
        return 1 + study;
    if (study < 17)
        return 128 + (study - 14);
    if (study < 19)
        return 134 + (study - 17);
    return 14;
}

p40716_data::ProgramData programAt(int index)
{
    p40716_data::ProgramData program;
    // auto makes a copy, so the changes below reach the program only through setImage.
    auto image = program.getImage();
    const auto vco1 = (index * 7) % 3;
    const auto vco2 = (index * 5 + 1) % 3;
    // The wave choice, 0 to 2, goes into the top two bits, and the low six bits of the default
    // image are kept. Index 1 gives vco1 = 1 and vco2 = 0.
    image[30] = (juce::uint8)((image[30] & 0x3F) | (vco1 << 6));
    image[31] = (juce::uint8)((image[31] & 0x3F) | (vco2 << 6));
    // (index * 11) modulo the 36 targets spreads assignments over the table; index 1 picks entry
    // 11, value 24.
    image[42] = (juce::uint8)sliderTargets[(index * 11) % (int)std::size(sliderTargets)];
    image[38] = (juce::uint8)scaleSetOf(index);
    program.setImage(image);
    program.setName(names[index]);

    p40716_data::ProgramInformation information;
    information.setProgrammer("quarvel Sound Librarian");
    information.setComment(juce::String(categoryOf(index)) + " program " + juce::String(index + 1));
    program.setInformation(information);
    return program;
}
} // namespace

p40716_data::PresetData generateFactoryPreset()
{
    p40716_data::PresetData preset;
    auto& information = preset.getInformation();
    information.dataID = "Factory Preset";
    information.name = "Factory Preset";
    information.author = {};
    information.prefix = {};
    information.version = 1;
    // Only 80 of the 100 filled programs are counted, matching the first 80 that the preset window
    // shows.
    information.numOfProg = 80;
    information.date = "2016/11/09";
    information.copyright = "Copyright (c) the quarvel Sound Librarian authors. Free to use in your music.";
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        preset.program(i) = programAt(i);
    return preset;
}
} // namespace testsupport
