/*
 * Tests PreferencesData, a key-value store kept in PreferencesData.xml inside the folder it is
 * given, along with registerDefaults and readProgramListHeight. The constructor reads the file.
 * That is why the fixture gives each test a fresh temporary folder and lets it write raw file text
 * before a PreferencesData is built. The tests cover writing on first start, defaults that only
 * fill missing keys, save and reload, keys that ignore letter case, fallbacks for missing or
 * unparsable values, and broken or over-nested files loading as empty. Two parameter tables fix
 * how booleans and list heights are read.
 */
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/ProgramListHeight.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

using p40716_preferences::PreferencesData;
namespace keys = p40716_preferences::keys;

namespace
{
class PreferencesDataTest : public testing::Test
{
protected:
    juce::File settingsFile() const { return temporary.getFolder().getChildFile("PreferencesData.xml"); }

    // ASSERT_TRUE inside a void helper returns only from the helper: the failure is recorded, but
    // the calling test goes on.
    void writeSettings(const juce::String& text) const { ASSERT_TRUE(settingsFile().replaceWithText(text)); }

    testsupport::ScopedTemporaryFolder temporary;
};
} // namespace

TEST_F(PreferencesDataTest, AFirstStartWritesTheRegisteredKeysInOrderWhenTheStoreIsDeleted)
{
    {
        PreferencesData preferences(temporary.getFolder());
        p40716_preferences::registerDefaults(preferences);
        // Neither construction nor registerDefaults writes the file; it appears only once the
        // object goes out of scope.
        EXPECT_FALSE(settingsFile().exists());
    }

    const auto written = settingsFile().loadFileAsString();
    // One element per registered key, in registration order, with CRLF line ends. Booleans are
    // written as 1 or 0, and unset strings as an empty Value.
    EXPECT_EQ(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "\r\n"
                       "<PreferencesData>\r\n"
                       "  <MidiPortAutoScan Value=\"1\"/>\r\n"
                       "  <AutoReceive Value=\"1\"/>\r\n"
                       "  <WarnBeforeWriting Value=\"1\"/>\r\n"
                       "  <MidiInPort Value=\"\"/>\r\n"
                       "  <MidiOutPort Value=\"\"/>\r\n"
                       "  <LastSavedFolder Value=\"\"/>\r\n"
                       "  <ShowPresetWindow Value=\"0\"/>\r\n"
                       "  <ProgramListHeight Value=\"25\"/>\r\n"
                       "  <BackupBeforeWriting Value=\"1\"/>\r\n"
                       "  <VerifyAfterWriting Value=\"0\"/>\r\n"
                       "  <Retries Value=\"3\"/>\r\n"
                       "</PreferencesData>\r\n");
}

TEST_F(PreferencesDataTest, TheSettingsFolderIsCreatedWhenMissing)
{
    const auto folder = temporary.getFolder().getChildFile("Preferences/VALTOR quarvel Sound Librarian");
    PreferencesData preferences(folder);
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_EQ(preferences.getPreferencesFolder(), folder);
    EXPECT_EQ(preferences.getPreferencesFile(), folder.getChildFile("PreferencesData.xml"));
}

TEST_F(PreferencesDataTest, RegisteringDefaultsKeepsStoredValuesAndAppendsOnlyMissingKeys)
{
    writeSettings(
        "<PreferencesData><ProgramListHeight Value=\"30\"/><AutoReceive Value=\"0\"/></PreferencesData>");
    PreferencesData preferences(temporary.getFolder());
    // The stored 30 and 0 survive instead of the defaults 25 and 1, while keys absent from the
    // file, such as MidiPortAutoScan, are added.
    p40716_preferences::registerDefaults(preferences);

    EXPECT_EQ(preferences.getInt(keys::programListHeight, 0), 30);
    EXPECT_FALSE(preferences.getBool(keys::autoReceive, true));
    EXPECT_TRUE(preferences.getBool(keys::midiPortAutoScan, false));
    EXPECT_TRUE(preferences.hasKey(keys::lastSavedFolder));
}

TEST_F(PreferencesDataTest, ValuesSurviveASaveAndAReload)
{
    {
        PreferencesData preferences(temporary.getFolder());
        // Angle brackets, an ampersand and quotes check that the text is escaped on save and
        // restored on load.
        preferences.setString(keys::midiInPort, "quarvel <IN> & \"1\"");
        // A negative number checks that the sign survives the round trip.
        preferences.setInt(keys::mainWindowWidth, -1234);
        preferences.setBool(keys::showPresetWindow, true);
        preferences.save();
    }
    const PreferencesData reloaded(temporary.getFolder());
    EXPECT_EQ(reloaded.getString(keys::midiInPort, {}), "quarvel <IN> & \"1\"");
    EXPECT_EQ(reloaded.getInt(keys::mainWindowWidth, 0), -1234);
    EXPECT_TRUE(reloaded.getBool(keys::showPresetWindow, false));
}

TEST_F(PreferencesDataTest, KeysIgnoreLetterCaseAndAreNotDuplicated)
{
    PreferencesData preferences(temporary.getFolder());
    preferences.setInt("ProgramListHeight", 25);
    // The lowercase spelling overwrites the same entry; the saved file keeps the tag spelling from
    // the first set.
    preferences.setInt("programlistheight", 40);

    EXPECT_EQ(preferences.getInt("PROGRAMLISTHEIGHT", 0), 40);
    preferences.save();
    const auto saved = juce::parseXML(settingsFile());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getNumChildElements(), 1);
    EXPECT_EQ(saved->getChildElement(0)->getTagName(), "ProgramListHeight");
}

TEST_F(PreferencesDataTest, AMissingKeyOrValueReadsAsTheFallback)
{
    // The element exists but has no Value attribute: hasKey is true, yet every read returns
    // whatever fallback it is given.
    writeSettings("<PreferencesData><AutoReceive Other=\"1\"/></PreferencesData>");
    const PreferencesData preferences(temporary.getFolder());

    EXPECT_TRUE(preferences.hasKey(keys::autoReceive));
    EXPECT_TRUE(preferences.getBool(keys::autoReceive, true));
    EXPECT_FALSE(preferences.getBool(keys::autoReceive, false));
    EXPECT_EQ(preferences.getInt(keys::mainWindowHeight, 77), 77);
    EXPECT_EQ(preferences.getString(keys::midiOutPort, "fallback"), "fallback");
}

TEST_F(PreferencesDataTest, AnIntegerThatDoesNotParseReadsAsZero)
{
    // A present but non-numeric value reads as 0, not as the fallback 99; the fallback is used
    // only when the value is absent.
    writeSettings("<PreferencesData><MainWindowWidth Value=\"wide\"/></PreferencesData>");
    const PreferencesData preferences(temporary.getFolder());
    EXPECT_EQ(preferences.getInt(keys::mainWindowWidth, 99), 0);
}

TEST_F(PreferencesDataTest, ADefaultDoesNotReplaceAValue)
{
    PreferencesData preferences(temporary.getFolder());
    preferences.setString(keys::midiOutPort, "quarvel OUT");
    // setDefault* writes only when the key is absent. So the empty default leaves the stored port,
    // and 900 does not replace the earlier default 800.
    preferences.setDefaultString(keys::midiOutPort, {});
    preferences.setDefaultInt(keys::mainWindowWidth, 800);
    preferences.setDefaultInt(keys::mainWindowWidth, 900);

    EXPECT_EQ(preferences.getString(keys::midiOutPort, {}), "quarvel OUT");
    EXPECT_EQ(preferences.getInt(keys::mainWindowWidth, 0), 800);
}

TEST_F(PreferencesDataTest, ARootWithAnotherNameIsStillRead)
{
    // Children are found by tag, whatever the root element is called.
    writeSettings(
        "<?xml version=\"1.0\"?><Settings><AutoReceive Value=\"0\"/><MidiInPort Value=\"In\"/></Settings>");
    const PreferencesData preferences(temporary.getFolder());
    EXPECT_FALSE(preferences.getBool(keys::autoReceive, true));
    EXPECT_EQ(preferences.getString(keys::midiInPort, {}), "In");
}

TEST_F(PreferencesDataTest, ABrokenFileStartsEmpty)
{
    // Truncated XML fails to parse, so nothing is loaded and the later registerDefaults supplies
    // AutoReceive as 1.
    writeSettings("<PreferencesData><AutoReceive Value=\"0\"");
    PreferencesData preferences(temporary.getFolder());
    EXPECT_FALSE(preferences.hasKey(keys::autoReceive));
    p40716_preferences::registerDefaults(preferences);
    EXPECT_TRUE(preferences.getBool(keys::autoReceive, false));
}

// The settings file is read as guardedly as any file from outside: elements nested deeper than
// any settings file nests them, behind "/>" in text, make it a broken file.
TEST_F(PreferencesDataTest, ADeeplyNestedFileStartsEmpty)
{
    juce::String nested;
    for (int i = 0; i < 100; ++i)
        nested << "<a>";
    for (int i = 0; i < 100; ++i)
        nested << "</a>";
    writeSettings("<PreferencesData><AutoReceive Value=\"0\"/><MidiInPort>" +
                  juce::String::repeatedString("/>", 100) + nested + "</MidiInPort></PreferencesData>");
    const PreferencesData preferences(temporary.getFolder());
    // The whole file is refused, so even AutoReceive, which comes before the deep nesting, is not
    // loaded.
    EXPECT_FALSE(preferences.hasKey(keys::autoReceive));
}

TEST(PreferencesDataWithoutFolder, KeepsSettingsInMemory)
{
    // An empty juce::File means no folder: values live only in memory, and getPreferencesFile
    // returns an empty File.
    PreferencesData preferences{juce::File()};
    preferences.setBool(keys::autoReceive, false);
    EXPECT_FALSE(preferences.getBool(keys::autoReceive, true));
    EXPECT_EQ(preferences.getPreferencesFile(), juce::File());
}

struct BoolCase
{
    const char* stored;
    bool expected;
};

// Lets GoogleTest name each row by its stored text in failure output.
void PrintTo(const BoolCase& row, std::ostream* out)
{
    *out << "stored \"" << row.stored << "\"";
}

class PreferencesBoolParsing : public testing::TestWithParam<BoolCase>
{
};

TEST_P(PreferencesBoolParsing, ReadsTheFirstNonBlankCharacter)
{
    testsupport::ScopedTemporaryFolder temporary;
    juce::XmlElement settings("PreferencesData");
    // The element is written straight to the file rather than through setBool, so any raw text can
    // be stored as the value.
    settings.createNewChildElement("WarnBeforeWriting")->setAttribute("Value", GetParam().stored);
    ASSERT_TRUE(settings.writeTo(temporary.getFolder().getChildFile("PreferencesData.xml")));

    const PreferencesData preferences(temporary.getFolder());
    // The fallback is the opposite of the expected value, so a value that was ignored or missing
    // would make the check fail.
    EXPECT_EQ(preferences.getBool(keys::warnBeforeWriting, !GetParam().expected), GetParam().expected);
}

// " 10" reads true while "2" reads false, and "on" is false, so only the first non-blank character
// counts, not the number or the word.
INSTANTIATE_TEST_SUITE_P(Values, PreferencesBoolParsing,
                         testing::Values(BoolCase{"1", true}, BoolCase{"0", false}, BoolCase{"true", true},
                                         BoolCase{"True", true}, BoolCase{"yes", true}, BoolCase{"Y", true},
                                         BoolCase{"  t", true}, BoolCase{"2", false},
                                         BoolCase{"false", false}, BoolCase{"no", false}, BoolCase{"", false},
                                         BoolCase{" 10", true}, BoolCase{"on", false}));

// The row height of the lists, read in one place: a missing, broken or insane value gives 25.
struct ListHeightCase
{
    const char* stored;
    int expected;
};

void PrintTo(const ListHeightCase& row, std::ostream* out)
{
    *out << "stored \"" << row.stored << "\"";
}

class ProgramListHeightReading : public testing::TestWithParam<ListHeightCase>
{
};

TEST_P(ProgramListHeightReading, GivesTheDefaultOutsideSaneHeights)
{
    PreferencesData preferences{juce::File()};
    // setString lets the table store text that is not a number at all.
    preferences.setString(keys::programListHeight, GetParam().stored);
    EXPECT_EQ(p40716_preferences::readProgramListHeight(preferences), GetParam().expected);
}

// 10 and 200 are kept while 9 and 201 give 25, so heights from 10 to 200 inclusive are accepted.
// Text that is empty, non-numeric or huge also gives 25.
INSTANTIATE_TEST_SUITE_P(Values, ProgramListHeightReading,
                         testing::Values(ListHeightCase{"25", 25}, ListHeightCase{"40", 40},
                                         ListHeightCase{"10", 10}, ListHeightCase{"200", 200},
                                         ListHeightCase{"9", 25}, ListHeightCase{"201", 25},
                                         ListHeightCase{"0", 25}, ListHeightCase{"-5", 25},
                                         ListHeightCase{"30000000", 25}, ListHeightCase{"2147483647", 25},
                                         ListHeightCase{"abc", 25}, ListHeightCase{"", 25}));
