#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// The window's menu bar, behaving as menu bars do on every desktop: a click on a title opens
// its menu, a click on the open title closes it; while a menu is open, moving the pointer
// onto another title (or clicking it) switches to that title's menu; titles light up under
// the pointer. Left and right switch menus from the keyboard.
//
// The framework's own bar learns of the pointer while a menu is open only through its
// desktop-wide listener and shows each menu as a window of its own: under a window manager
// the menu closing makes the framework activate the main window again, the manager raises it
// over the next menu and its focus change makes that menu close itself, and the bar kept a menu
// for open that was gone, so the next click on a title only "closed" it. This bar keeps its own
// record of the open menu, follows the pointer with a timer while a menu is open, and shows the
// menus inside the window, where no window manager stacks or focuses anything.
class DesktopMenuBar : public juce::MenuBarComponent
{
public:
    explicit DesktopMenuBar(juce::MenuBarModel* menuModel);
    ~DesktopMenuBar() override;

    // The title whose menu is open, -1 for none.
    int getOpenMenu() const { return openMenu; }
    // The title under the pointer, -1 for none.
    int getTitleUnderPointer() const { return titleUnderPointer; }
    // The title at a point of the bar, -1 for none.
    int titleAt(juce::Point<int> position) const;

    void showMenuOf(int title);
    void closeMenu();

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    // The window switches its bar off while it is not the active window; a click on the bar
    // then did nothing. The bar stays usable: the click that activates the window opens the menu.
    void enablementChanged() override;

private:
    void menuClosed(int serial, int result);
    void followPointer();
    void setTitleUnderPointer(int title);
    juce::Component* menuParent();

    // Follows the pointer while a menu is open (the framework's bar keeps its own timer).
    struct PointerWatch : juce::Timer
    {
        explicit PointerWatch(DesktopMenuBar& barToTell) : bar(barToTell) {}
        void timerCallback() override { bar.followPointer(); }
        DesktopMenuBar& bar;
    };

    PointerWatch pointerWatch{*this};
    int openMenu = -1;
    int titleUnderPointer = -1;
    // Counts the menus shown, so that a menu that closes late is not taken for the one open.
    int menuSerial = 0;
    juce::Time openingClickTime;

    JUCE_DECLARE_NON_COPYABLE(DesktopMenuBar)
};
} // namespace ui
