/*
 * Measures how well each text shown under a root component stands out from what lies behind it.
 * SpotCollector walks the visible component tree and gathers TextSpots: a description, the text,
 * its area clipped to what the root shows, and, for texts a component holds, a callback that
 * blanks and restores that text. measureTexts renders the root's snapshot of each spot's area.
 * Where a callback exists, it renders the area again with the text blanked and compares the two
 * pixel by pixel; otherwise it takes the most common colour as the background. The callbacks
 * change live components, so each text is put back before the next spot is rendered.
 */
#include "TextContrast.h"

#include "ui/p40716/mainwindow/ProgramNameDisplayComponent.h"

#include <cmath>
#include <functional>
#include <map>
#include <typeinfo>

namespace testsupport
{
namespace
{
// Turns an 8-bit sRGB channel into linear light. Values up to 0.03928 scale by 1/12.92 and higher
// ones follow the gamma curve, so 0 gives 0 and 255 gives 1.
double channelLuminance(juce::uint8 channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Alpha is ignored, so this only means something for opaque, already composited pixels. White
// gives 0.2126 + 0.7152 + 0.0722 = 1 and black gives 0.
double relativeLuminance(juce::Colour colour)
{
    return 0.2126 * channelLuminance(colour.getRed()) + 0.7152 * channelLuminance(colour.getGreen()) +
           0.0722 * channelLuminance(colour.getBlue());
}

// A text that can be shown and hidden again, at an area of the root.
struct TextSpot
{
    // The describe() text of the component, used only to name the spot in reports.
    juce::String where;
    juce::String text;
    // In the root's coordinates and already clipped; add() never stores an empty one.
    juce::Rectangle<int> area;
    std::function<void(bool shown)> show; // null: painted by its component, cannot be hidden
};

// Walks up from the component and is true only if it meets root before any invisible ancestor.
// Root's own visibility is never checked, and a component outside root's tree runs to nullptr and
// gives false.
bool isShownUnder(const juce::Component& component, const juce::Component& root)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        if (c == &root)
            return true;
        if (!c->isVisible())
            return false;
    }
    return false;
}

// Gives "Type 'name' in 'parent'" for messages. The type is the implementation-defined typeid name
// cut after its last "N", so it is only a readable hint.
juce::String describe(const juce::Component& component)
{
    auto name = component.getName();
    auto* parent = component.getParentComponent();
    return juce::String(typeid(component).name()).fromLastOccurrenceOf("N", false, false) + " '" + name +
           "'" + (parent != nullptr ? " in '" + parent->getName() + "'" : juce::String());
}

// Meant for a single collect() call, because collect() moves the gathered spots out.
class SpotCollector
{
public:
    explicit SpotCollector(juce::Component& rootToSearch) : root(rootToSearch) {}

    std::vector<TextSpot> collect()
    {
        visit(root);
        return std::move(spots);
    }

private:
    // Drops blank texts and texts with nothing on view, so every spot that is later rendered has a
    // non-empty area. An empty show callback marks a text its component paints itself.
    void add(juce::Component& component, const juce::String& text, juce::Rectangle<int> localArea,
             std::function<void(bool)> show)
    {
        const auto area = visibleArea(component, localArea);
        if (text.trim().isEmpty() || area.isEmpty())
            return;
        spots.push_back({describe(component), text, area, std::move(show)});
    }

    // The part of the area that its ancestors up to the root leave on view.
    juce::Rectangle<int> visibleArea(juce::Component& component, juce::Rectangle<int> area) const
    {
        // Each step maps the area into the parent through getLocalArea, which honours transforms,
        // and clips it to the parent. An area scrolled out of a viewport therefore shrinks to
        // empty and is dropped.
        auto* c = &component;
        while (c != &root && c->getParentComponent() != nullptr)
        {
            // Through the component's transform too: the tuning editor is drawn scaled.
            auto* parent = c->getParentComponent();
            area = parent->getLocalArea(c, area).getIntersection(parent->getLocalBounds());
            c = c->getParentComponent();
        }
        // Clips at root once more, which covers a walk that ended at a top-level component before
        // reaching root.
        return area.getIntersection(root.getLocalBounds());
    }

    void visit(juce::Component& component)
    {
        // A hidden component hides its whole subtree, so the children are not visited either.
        if (!isShownUnder(component, root))
            return;

        // Only a title bar the window paints itself is measured; the window's name is its title,
        // so blanking the name hides it.
        if (auto* window = dynamic_cast<juce::DocumentWindow*>(&component);
            window != nullptr && !window->isUsingNativeTitleBar())
        {
            const auto title = window->getName();
            add(component, title, window->getTitleBarArea(),
                [window, title](bool shown) { window->setName(shown ? title : juce::String()); });
        }

        if (auto* editor = dynamic_cast<juce::TextEditor*>(&component))
        {
            const auto text = editor->getText();
            add(component, text, component.getLocalBounds(),
                [editor, text](bool shown) { editor->setText(shown ? text : juce::String(), false); });
            return; // its children are its own text and caret
        }
        // A label that is being edited is skipped, because its text then sits in a TextEditor
        // child that is collected when the children are visited.
        if (auto* label = dynamic_cast<juce::Label*>(&component))
        {
            if (!label->isBeingEdited())
            {
                const auto text = label->getText();
                add(component, text, component.getLocalBounds(),
                    [label, text](bool shown)
                    { label->setText(shown ? text : juce::String(), juce::dontSendNotification); });
            }
        }
        else if (auto* button = dynamic_cast<juce::Button*>(&component))
        {
            const auto text = button->getButtonText();
            add(component, text, component.getLocalBounds(),
                [button, text](bool shown) { button->setButtonText(shown ? text : juce::String()); });
        }
        else if (auto* group = dynamic_cast<juce::GroupComponent*>(&component))
        {
            const auto text = group->getText();
            add(component, text, component.getLocalBounds(),
                [group, text](bool shown) { group->setText(shown ? text : juce::String()); });
        }
        else if (auto* header = dynamic_cast<juce::TableHeaderComponent*>(&component))
        {
            // Indexes count only the visible columns (the true argument). Each index is mapped to
            // a column id, which the callback keeps because setColumnName works by id.
            for (int index = 0; index < header->getNumColumns(true); ++index)
            {
                const int id = header->getColumnIdOfIndex(index, true);
                const auto text = header->getColumnName(id);
                add(component, text, header->getColumnPosition(index),
                    [header, id, text](bool shown)
                    { header->setColumnName(id, shown ? text : juce::String()); });
            }
        }
        else if (dynamic_cast<juce::MenuBarComponent*>(&component) != nullptr)
        {
            // The titles are the names of the bar's item children.
            for (auto* item : component.getChildren())
            {
                const auto text = item->getName();
                add(component, text, item->getBounds(),
                    [item, text](bool shown) { item->setName(shown ? text : juce::String()); });
            }
            return;
        }
        else if (auto* table = dynamic_cast<juce::TableListBox*>(&component))
        {
            addListCells(*table);
        }
        else if (auto* tree = dynamic_cast<juce::TreeView*>(&component))
        {
            addTreeItems(*tree);
        }
        else if (dynamic_cast<ProgramNameDisplayComponent*>(&component) != nullptr)
        {
            // No callback is given, so this text is measured by paintedContrast; the placeholder
            // text only keeps add() from dropping the spot.
            add(component, "(program name)", component.getLocalBounds(), {});
        }

        // Children come after the component's own text, so nested texts such as a combo box's
        // label are added as spots of their own.
        for (auto* child : component.getChildren())
            visit(*child);
    }

    // Every cell of the rows on view: the model paints them, the combo boxes in them are visited
    // as components. The row's last pixel line is its separator, not text.
    void addListCells(juce::TableListBox& table)
    {
        auto& header = table.getHeader();
        // Rows without a component or not on view are skipped. A cell that has a component of its
        // own is left for visit() to reach as a component.
        for (int row = 0; row < table.getNumRows(); ++row)
        {
            auto* rowComponent = table.getComponentForRowNumber(row);
            if (rowComponent == nullptr || !isShownUnder(*rowComponent, root))
                continue;
            for (int index = 0; index < header.getNumColumns(true); ++index)
            {
                const int id = header.getColumnIdOfIndex(index, true);
                if (table.getCellComponent(id, row) != nullptr)
                    continue;
                // The cell is in row coordinates: x and width come from the header, y is 0 and the
                // height is the row's. A 20-pixel row gives a 19-pixel cell after the bottom line
                // is trimmed.
                auto cell = header.getColumnPosition(index).withY(0).withHeight(rowComponent->getHeight());
                add(*rowComponent, "(row " + juce::String(row + 1) + ", column " + juce::String(id) + ")",
                    cell.withTrimmedBottom(1), {});
            }
        }
    }

    void addTreeItems(juce::TreeView& tree)
    {
        // Positions are relative to the tree view; rows scrolled out of view clip to empty in
        // visibleArea and are dropped.
        for (int row = 0; row < tree.getNumRowsInTree(); ++row)
        {
            const auto position = tree.getItemOnRow(row)->getItemPosition(true);
            add(tree, "(tree row " + juce::String(row + 1) + ")", position.withTrimmedBottom(1), {});
        }
    }

    juce::Component& root;
    std::vector<TextSpot> spots;
};

// The area is in root's coordinates. Filling with black first makes every pixel opaque, which the
// luminance formula needs.
juce::Image render(juce::Component& root, juce::Rectangle<int> area)
{
    // Rendered into an opaque image over black: whatever a window leaves uncovered shows dark.
    juce::Image image(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::black);
    g.drawImageAt(root.createComponentSnapshot(area, true, 1.0f), 0, 0);
    return image;
}

// The contrast of the ink: the pixels that the text changes, each against what shows there
// without it; the text's colour is where a pixel is covered fully, so the largest counts.
double inkContrast(const juce::Image& withText, const juce::Image& withoutText)
{
    // Starting at 1 means identical renders report 1, that is no ink. Both images come from
    // render() on the same area, so their sizes match. An anti-aliased edge mixes ink and
    // background and scores lower, so the maximum is taken.
    double best = 1.0;
    for (int y = 0; y < withText.getHeight(); ++y)
        for (int x = 0; x < withText.getWidth(); ++x)
        {
            const auto ink = withText.getPixelAt(x, y);
            const auto behind = withoutText.getPixelAt(x, y);
            if (ink != behind)
                best = std::max(best, contrastRatio(ink, behind));
        }
    return best;
}

// For texts painted with their background: the colour that fills most of the area is taken as
// the background, and the ink as the pixel that differs most from it.
double paintedContrast(const juce::Image& image)
{
    // Counts each exact ARGB value over the area.
    std::map<juce::uint32, int> counts;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ++counts[image.getPixelAt(x, y).getARGB()];
    juce::uint32 background = 0;
    int most = -1;
    // std::map iterates in ascending ARGB order and the strict > keeps the first count found, so
    // on a tie the smaller ARGB value becomes the background.
    for (const auto& [argb, count] : counts)
        if (count > most)
        {
            most = count;
            background = argb;
        }
    double best = 1.0;
    for (const auto& entry : counts)
        best = std::max(best, contrastRatio(juce::Colour(entry.first), juce::Colour(background)));
    return best;
}
} // namespace

// Symmetric in its arguments. For white on black, (1 + 0.05) / (0 + 0.05) = 21.
double contrastRatio(juce::Colour first, juce::Colour second)
{
    const auto a = relativeLuminance(first);
    const auto b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<MeasuredText> measureTexts(juce::Component& root)
{
    std::vector<MeasuredText> measured;
    // Each spot is rendered from the live tree as it is at that moment.
    for (auto& spot : SpotCollector(root).collect())
    {
        MeasuredText text{spot.where, spot.text, spot.area, 1.0};
        const auto withText = render(root, spot.area);
        if (spot.show)
        {
            spot.show(false);
            const auto withoutText = render(root, spot.area);
            // Restored before the next spot is rendered; otherwise a later spot overlapping this
            // one would be measured with this text missing.
            spot.show(true);
            text.contrast = inkContrast(withText, withoutText);
        }
        else
        {
            text.contrast = paintedContrast(withText);
            // A callback-measured text with no visible ink is still reported, with contrast 1.
            if (text.contrast <= 1.0)
                continue; // nothing painted there: an empty cell
        }
        measured.push_back(text);
    }
    return measured;
}
} // namespace testsupport
