/*
 * Creates the collection window, with its position and size saved under its own preference keys,
 * and sends typing to the search field whenever the window gains focus or becomes active. The
 * manager singleton owns the window. closeWindow only schedules deletion for the next turn of the
 * message loop, while deleteWindow and the manager's destructor delete it at once and cancel any
 * deletion still pending.
 */
#include "ui/p40716/collection/CollectionWindow.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/text/LocalizedText.h"
#include "ui/p40716/collection/CollectionComponent.h"

namespace keys = p40716_preferences::keys;

namespace p40716_ui
{
CollectionWindow::CollectionWindow(p40716_preferences::PreferencesData& settings)
    : SideWindow(localizedText("CollectionWindowTitle"), backgroundColour,
                 {keys::collectionWindowPositionX, keys::collectionWindowPositionY,
                  keys::collectionWindowWidth, keys::collectionWindowHeight},
                 settings, new CollectionComponent(settings))
{
    // The search field has the keyboard focus as soon as the window opens.
    getCollection().focusSearch();
}

CollectionComponent& CollectionWindow::getCollection()
{
    return *static_cast<CollectionComponent*>(getContentComponent());
}

void CollectionWindow::activeWindowStatusChanged()
{
    SideWindow::activeWindowStatusChanged();
    // Only when nothing inside the content has focus, so a focused table keeps it.
    if (isActiveWindow() && !getCollection().hasKeyboardFocus(true))
        getCollection().focusSearch();
}

void CollectionWindow::focusGained(FocusChangeType cause)
{
    SideWindow::focusGained(cause);
    getCollection().focusSearch();
}

void CollectionWindow::closeButtonPressed()
{
    // Deleting the window here would destroy it in the middle of its own button callback.
    CollectionWindowManager::getInstance().closeWindow();
}

CollectionWindowManager& CollectionWindowManager::getInstance()
{
    // Made on first use; as a DeletedAtShutdown it is deleted at shutdown, and its destructor then
    // clears instance.
    if (instance == nullptr)
        instance = new CollectionWindowManager();
    return *instance;
}

CollectionWindowManager::~CollectionWindowManager()
{
    cancelPendingUpdate();
    window.reset();
    instance = nullptr;
}

void CollectionWindowManager::openWindow()
{
    if (window == nullptr)
        window = std::make_unique<CollectionWindow>(*p40716_preferences::PreferencesData::getInstance());
    // toFront(true) also asks for focus, which focusGained hands on to the search field.
    window->toFront(true);
}

void CollectionWindowManager::closeWindow()
{
    // Several calls made before the message loop turns lead to a single handleAsyncUpdate.
    triggerAsyncUpdate();
}

void CollectionWindowManager::deleteWindow()
{
    // Cancelled first so that a close still pending does not run after the window is gone.
    cancelPendingUpdate();
    window.reset();
}

void CollectionWindowManager::handleAsyncUpdate()
{
    window.reset();
}
} // namespace p40716_ui
