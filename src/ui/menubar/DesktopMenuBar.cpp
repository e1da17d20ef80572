/*
 * Replaces the framework menu bar's own opening and tracking with its own state. openMenu holds
 * the open title's index or -1, titleUnderPointer holds the hovered one, and menuSerial counts
 * every open and close so a late callback from a replaced menu is ignored. While a menu is open,
 * the bar hears the mouse across the whole desktop and checks the pointer on a timer, so moving
 * onto another title switches menus. The titles are the child components, their names come from
 * the model, and a chosen item goes back to the model when its menu closes.
 */
#include "ui/menubar/DesktopMenuBar.h"

namespace ui
{
namespace
{
// While a menu is open the bar looks for the pointer this often.
constexpr int pointerChecksPerSecond = 40;
// The framework names its menu windows so.
const juce::String menuWindowName("menu");
} // namespace

DesktopMenuBar::DesktopMenuBar(juce::MenuBarModel* menuModel) : juce::MenuBarComponent(menuModel) {}

DesktopMenuBar::~DesktopMenuBar()
{
    // Closing first stops the timer and the desktop-wide listening that still refer to this bar.
    closeMenu();
    // A closed menu is deleted a moment later; the window it was shown in must not hold it
    // when the window goes.
    if (auto* parent = menuParent())
        for (int i = parent->getNumChildComponents(); --i >= 0;)
            if (auto* child = parent->getChildComponent(i);
                child != this && child->getName() == menuWindowName)
                parent->removeChildComponent(child);
}

// Gives the index of the title containing the point, in bar coordinates, or -1 between or beyond
// the titles.
int DesktopMenuBar::titleAt(juce::Point<int> position) const
{
    for (int i = 0; i < getNumChildComponents(); ++i)
        if (getChildComponent(i)->getBounds().contains(position))
            return i;
    return -1;
}

juce::Component* DesktopMenuBar::menuParent()
{
    // A bar that is its own top-level component has no window to host menus, so null lets the menu
    // open in a window of its own.
    auto* top = getTopLevelComponent();
    return top != this ? top : nullptr;
}

void DesktopMenuBar::showMenuOf(int title)
{
    // Reopening the open title, or asking for an index outside the titles, does nothing.
    if (title == openMenu || title < 0 || title >= getNumChildComponents())
        return;

    // The serial is raised before the dismissal on the next lines, so the dismissed menu's
    // callback finds it stale.
    const int serial = ++menuSerial;
    openMenu = title;
    juce::PopupMenu::dismissAllActiveMenus();
    setTitleUnderPointer(title);
    repaint();

    auto* menuModel = getModel();
    if (menuModel == nullptr)
        return;
    auto* titleComponent = getChildComponent(title);
    auto menu = menuModel->getMenuForIndex(title, menuModel->getMenuBarNames()[title]);
    // The menu takes the bar's look so the two match.
    menu.setLookAndFeel(&getLookAndFeel());
    const auto options =
        juce::PopupMenu::Options()
            .withTargetComponent(this)
            .withTargetScreenArea(titleComponent->getScreenBounds())
            .withMinimumWidth(titleComponent->getWidth())
            .withParentComponent(menuParent())
            .withPreferredPopupDirection(juce::PopupMenu::Options::PopupDirection::downwards);
    // Both are undone in closeMenu and in menuClosed.
    juce::Desktop::getInstance().addGlobalMouseListener(this);
    pointerWatch.startTimerHz(pointerChecksPerSecond);
    // The SafePointer makes the callback do nothing once the bar is gone. The captured serial
    // tells menuClosed whether this menu is still the current one.
    menu.showMenuAsync(options,
                       [bar = SafePointer<DesktopMenuBar>(this), serial](int result)
                       {
                           if (bar != nullptr)
                               bar->menuClosed(serial, result);
                       });
}

void DesktopMenuBar::closeMenu()
{
    if (openMenu < 0)
        return;
    // Raising the serial before dismissing makes the dismissed menu's callback stale, so it
    // neither changes the highlight nor sends an item.
    ++menuSerial;
    openMenu = -1;
    pointerWatch.stopTimer();
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
    juce::PopupMenu::dismissAllActiveMenus();
    repaint();
}

void DesktopMenuBar::menuClosed(int serial, int result)
{
    // A menu closed because another one opened in its place.
    if (serial != menuSerial)
        return;
    // The title is saved before openMenu is cleared, so the selected item goes to the menu it came
    // from.
    const int title = openMenu;
    openMenu = -1;
    pointerWatch.stopTimer();
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
    // The highlight moves to wherever the pointer is now, which may be off the bar (-1).
    setTitleUnderPointer(titleAt(getMouseXYRelative()));
    repaint();
    // A result of 0 means the menu closed without an item chosen.
    if (result != 0)
        if (auto* menuModel = getModel())
            menuModel->menuItemSelected(result, title);
}

void DesktopMenuBar::followPointer()
{
    const int title = titleAt(getMouseXYRelative());
    // With a menu open, moving onto another title opens that title's menu; leaving the titles
    // keeps the open menu.
    if (openMenu >= 0)
    {
        if (title >= 0)
            showMenuOf(title);
        return;
    }
    setTitleUnderPointer(title);
}

void DesktopMenuBar::setTitleUnderPointer(int title)
{
    if (title == titleUnderPointer)
        return;
    titleUnderPointer = title;
    repaint();
}

void DesktopMenuBar::paint(juce::Graphics& g)
{
    auto& look = getLookAndFeel();
    // An open menu or a hovered title draws the whole bar in its active state.
    const bool overBar = openMenu >= 0 || titleUnderPointer >= 0;
    look.drawMenuBarBackground(g, getWidth(), getHeight(), overBar, *this);
    // The title components keep their texts to themselves; the model has them.
    const auto names = getModel() != nullptr ? getModel()->getMenuBarNames() : juce::StringArray();
    for (int i = 0; i < getNumChildComponents(); ++i)
    {
        const auto* title = getChildComponent(i);
        juce::Graphics::ScopedSaveState state(g);
        // Each title gets its own origin and clip, so the look draws it as if at 0,0 with that
        // title's size.
        g.setOrigin(title->getX(), 0);
        g.reduceClipRegion(0, 0, title->getWidth(), title->getHeight());
        look.drawMenuBarItem(g, title->getWidth(), title->getHeight(), i, names[i], i == titleUnderPointer,
                             i == openMenu, overBar, *this);
    }
}

void DesktopMenuBar::mouseEnter(const juce::MouseEvent&)
{
    followPointer();
}

void DesktopMenuBar::mouseExit(const juce::MouseEvent&)
{
    followPointer();
}

void DesktopMenuBar::mouseMove(const juce::MouseEvent&)
{
    followPointer();
}

// While a menu is open these also come from everywhere on the desktop: the open menu keeps
// the bar itself from hearing the pointer.
void DesktopMenuBar::mouseDown(const juce::MouseEvent& e)
{
    // The click that opened a menu comes once more through the desktop-wide listening it began.
    if (e.eventTime == openingClickTime)
        return;
    // The event is converted to bar coordinates, because desktop-wide events arrive relative to
    // other components.
    const int title = titleAt(e.getEventRelativeTo(this).getPosition());
    if (title < 0)
        return;
    // Stored before opening, so the same click arriving again through the desktop listener fails
    // the time check above.
    openingClickTime = e.eventTime;
    // Clicking the open title closes its menu; any other title opens in its place.
    if (title == openMenu)
        closeMenu();
    else
        showMenuOf(title);
}

void DesktopMenuBar::mouseDrag(const juce::MouseEvent&)
{
    followPointer();
}

// Left empty, so the base bar's handling of the button release never runs.
void DesktopMenuBar::mouseUp(const juce::MouseEvent&) {}

void DesktopMenuBar::enablementChanged()
{
    // The bar switches itself back on whenever something disables it, so its menus stay reachable.
    if (!isEnabled())
        setEnabled(true);
}

bool DesktopMenuBar::keyPressed(const juce::KeyPress& key)
{
    const int count = getNumChildComponents();
    // Arrow keys act only while a menu is open; returning false passes the key on.
    if (count == 0 || openMenu < 0)
        return false;
    if (key.isKeyCode(juce::KeyPress::leftKey))
    {
        // Adding count before the modulo wraps left from the first title: with 5 titles and title
        // 0 open, (0 + 5 - 1) % 5 = 4, the last.
        showMenuOf((openMenu + count - 1) % count);
        return true;
    }
    if (key.isKeyCode(juce::KeyPress::rightKey))
    {
        showMenuOf((openMenu + 1) % count);
        return true;
    }
    return false;
}
} // namespace ui
