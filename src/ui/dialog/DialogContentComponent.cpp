#include "ui/dialog/DialogContentComponent.h"

#include "ui/lookandfeel/Palette.h"

DialogContentComponent::DialogContentComponent()
{
    setLookAndFeel(&look.get());
}

DialogContentComponent::~DialogContentComponent()
{
    setLookAndFeel(nullptr);
}

void DialogContentComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(ui::palette::page));
}

void DialogContentComponent::focusWhenShown(juce::TextEditor& field)
{
    fieldToFocus = &field;
}

namespace
{
// A text field keeps Escape to itself; in a dialog it closes the dialog, as it does wherever
// else the focus is.
void letEscapeCloseTheDialog(juce::Component& component, juce::DialogWindow& window)
{
    for (auto* child : component.getChildren())
    {
        if (auto* field = dynamic_cast<juce::TextEditor*>(child); field != nullptr && !field->onEscapeKey)
        {
            juce::Component::SafePointer<juce::DialogWindow> dialog(&window);
            field->onEscapeKey = [dialog]
            {
                if (dialog != nullptr)
                    dialog->escapeKeyPressed();
            };
        }
        letEscapeCloseTheDialog(*child, window);
    }
}
} // namespace

void DialogContentComponent::parentHierarchyChanged()
{
    auto* window = findParentComponentOfClass<juce::DialogWindow>();
    if (window != nullptr)
        letEscapeCloseTheDialog(*this, *window);
    if (fieldToFocus == nullptr || getParentComponent() == nullptr)
        return;
    // A window that wants the focus takes it back to itself whenever the window system gives
    // it the focus (the window manager does so after the window appears); without wanting it,
    // it hands the focus to the field inside.
    if (window != nullptr)
        window->setWantsKeyboardFocus(false);
    // The window enters its modal state after this; the field takes the focus once the
    // messages queued until then have run.
    juce::Component::SafePointer<juce::TextEditor> field(fieldToFocus);
    juce::MessageManager::callAsync(
        [field]
        {
            if (field == nullptr || !field->isShowing())
                return;
            field->grabKeyboardFocus();
            field->selectAll();
        });
}

void DialogContentComponent::endDialog(int result)
{
    if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(result);
}

void DialogContentComponent::addChild(juce::Component& child)
{
    addAndMakeVisible(child);
    child.sendLookAndFeelChange();
}

void DialogContentComponent::setUpLabel(juce::Label& label)
{
    label.setFont(juce::Font(15.0f, juce::Font::plain));
    label.setJustificationType(juce::Justification::centredLeft);
    label.setEditable(false, false, false);
}
