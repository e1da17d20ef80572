/*
 * Implements the preset window fixture and its mouse helpers. SetUp resets the shared application
 * state and gives every test known preferences. The install helpers write preset files into the
 * test's folder and load them as start-up does, and the node helpers reach into the list's tree by
 * library and program index. TearDown closes the window and lets its deferred close run before
 * resetting again, so no window or modifier state carries over into the next test.
 */
#include "PresetWindowTesting.h"

#include "app/p40716/file/FileAccessProcessor.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "data/p40716/DataCenter.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileWriter.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/p40716/StartupFonts.h"
#include "ui/p40716/preset/PresetListComponent.h"

namespace keys = p40716_preferences::keys;

namespace testsupport
{
void PresetWindowFixture::SetUp()
{
    resetApplicationState();
    // The fonts start-up registers; registering again changes nothing.
    p40716_ui::registerNamedFonts(p40716_application::UiLanguage::english, *ui::FontLibrary::getInstance());
    // An x and y of -1 count as no stored position, so the window opens centred at 250 by 500. The
    // row height is pinned so tests can compare item heights, and the window starts recorded as
    // hidden.
    storePresetPlacement(-1, -1, 250, 500);
    preferences().setInt(keys::programListHeight, rowHeight);
    preferences().setBool(keys::showPresetWindow, false);
}

void PresetWindowFixture::TearDown()
{
    // The pump lets the deferred close finish while the manager still exists.
    manager().closePresetWindow();
    pumpMessages();
    // Tests and sendMouseEvent write the global modifiers directly; clearing them keeps a held
    // button or Alt from reaching the next test.
    juce::ModifierKeys::currentModifiers = {};
    resetApplicationState();
}

p40716_data::PresetLibrary& PresetWindowFixture::presets()
{
    return p40716_data::DataCenter::getInstance()->presetLibrary();
}

void PresetWindowFixture::installFactoryPresets()
{
    // An ASSERT inside a void helper returns only from the helper; the calling test carries on
    // with the failure already recorded.
    ASSERT_TRUE(p40716_file::PresetFileManager(presetFolder.getFolder()).installFactoryPresets());
    loadPresets();
}

void PresetWindowFixture::installPreset(const p40716_data::PresetData& preset)
{
    // The written file only serves the import and is removed before the libraries are loaded
    // again.
    const auto file = presetFolder.getFolder().getChildFile("ToImport.qrvlpreset");
    ASSERT_EQ(p40716_file::PresetFileWriter(preset).write(file), file::WriteErrorNoError);
    ASSERT_TRUE(p40716_file::PresetFileManager(presetFolder.getFolder()).importPresetFile(file));
    file.deleteFile();
    loadPresets();
}

void PresetWindowFixture::loadPresets()
{
    // Loads the libraries in the folder into the shared preset library. The pump delivers the
    // resulting change messages, so an open list is up to date before the helper returns.
    ASSERT_EQ(p40716_application::FileAccessProcessor(presetFolder.getFolder()).loadPresetLibraries(),
              file::ReadErrorNoError);
    pumpMessages();
}

void PresetWindowFixture::storePresetPlacement(int x, int y, int width, int height)
{
    preferences().setInt(keys::presetWindowPositionX, x);
    preferences().setInt(keys::presetWindowPositionY, y);
    preferences().setInt(keys::presetWindowWidth, width);
    preferences().setInt(keys::presetWindowHeight, height);
}

juce::Rectangle<int> PresetWindowFixture::storedPresetPlacement() const
{
    // The -100 defaults make a missing key stand out in any comparison with real bounds.
    return {preferences().getInt(keys::presetWindowPositionX, -100),
            preferences().getInt(keys::presetWindowPositionY, -100),
            preferences().getInt(keys::presetWindowWidth, -100),
            preferences().getInt(keys::presetWindowHeight, -100)};
}

juce::TreeView& PresetWindowFixture::treeOf(PresetListComponent& list)
{
    return list.getTree();
}

juce::TreeViewItem& PresetWindowFixture::libraryNode(PresetListComponent& list, int library)
{
    auto* root = list.getTree().getRootItem();
    // Callers must pass the index of an existing node; the jassert checks this in debug builds.
    jassert(root != nullptr && root->getSubItem(library) != nullptr);
    return *root->getSubItem(library);
}

juce::TreeViewItem& PresetWindowFixture::programNode(PresetListComponent& list, int library, int program)
{
    auto* item = libraryNode(list, library).getSubItem(program);
    jassert(item != nullptr);
    return *item;
}

void sendMouseEvent(juce::Component& window, juce::Point<int> screenPosition, bool buttonDown,
                    juce::ModifierKeys keys)
{
    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);
    // While the button is down, the left-button flag is added. The same modifiers are written to
    // the global currentModifiers, which components read during the event.
    const auto mods = buttonDown ? keys.withFlags(juce::ModifierKeys::leftButtonModifier) : keys;
    juce::ModifierKeys::currentModifiers = mods;
    // The peer takes positions local to the window, so the screen point is converted first.
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                           window.getLocalPoint(nullptr, screenPosition).toFloat(), mods,
                           juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
}

juce::Point<int> screenCentreOf(juce::TreeViewItem& item)
{
    auto* tree = item.getOwnerView();
    jassert(tree != nullptr);
    // getItemPosition(true) is relative to the tree view's top-left, so the point is mapped to the
    // screen through the tree.
    return tree->localPointToGlobal(item.getItemPosition(true).getCentre());
}
} // namespace testsupport
