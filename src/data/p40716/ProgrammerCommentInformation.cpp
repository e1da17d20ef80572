/*
 * Reads and writes the programmer and comment texts under whichever root tag the subclass names.
 * createXml always writes both children, even when they are empty, and readXml accepts only that
 * root, ignoring letter case.
 */
#include "data/p40716/ProgrammerCommentInformation.h"

namespace p40716_data
{
namespace
{
constexpr const char* programmerTag = "Programmer";
constexpr const char* commentTag = "Comment";

// Takes the first child with a matching tag, ignoring case; when there is none the field keeps its
// value, so a read never clears a text.
void readChildText(const juce::XmlElement& element, const char* childName, juce::String& field)
{
    for (auto* child : element.getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase(childName))
        {
            field = child->getAllSubText();
            return;
        }
    }
}
} // namespace

void ProgrammerCommentInformation::clear()
{
    programmer.clear();
    comment.clear();
}

std::unique_ptr<juce::XmlElement> ProgrammerCommentInformation::createXml() const
{
    auto root = std::make_unique<juce::XmlElement>(getXmlRootName());
    root->createNewChildElement(programmerTag)->addTextElement(programmer);
    root->createNewChildElement(commentTag)->addTextElement(comment);
    return root;
}

bool ProgrammerCommentInformation::readXml(const juce::XmlElement& element)
{
    if (!element.getTagName().equalsIgnoreCase(getXmlRootName()))
        return false;
    readChildText(element, programmerTag, programmer);
    readChildText(element, commentTag, comment);
    return true;
}

bool ProgrammerCommentInformation::hasSameTexts(const ProgrammerCommentInformation& other) const
{
    // The texts compare with letter case, and the root name plays no part.
    return programmer == other.programmer && comment == other.comment;
}
} // namespace p40716_data
