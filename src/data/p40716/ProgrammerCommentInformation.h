#pragma once

#include <juce_core/juce_core.h>
#include <memory>

namespace p40716_data
{
// The two free texts we keep beside a record the device knows nothing about: who made it
// and a comment. Each kind of record stores them under its own XML root element.
class ProgrammerCommentInformation
{
public:
    virtual ~ProgrammerCommentInformation() = default;

    const juce::String& getProgrammer() const { return programmer; }
    void setProgrammer(const juce::String& text) { programmer = text; }
    const juce::String& getComment() const { return comment; }
    void setComment(const juce::String& text) { comment = text; }

    void clear();

    // The root element with "Programmer" and "Comment" text children.
    std::unique_ptr<juce::XmlElement> createXml() const;

    // False, leaving the texts alone, when the root name differs (letter case ignored);
    // otherwise each child that is present sets its text.
    bool readXml(const juce::XmlElement& element);

    virtual const char* getXmlRootName() const = 0;

protected:
    ProgrammerCommentInformation() = default;
    ProgrammerCommentInformation(const ProgrammerCommentInformation&) = default;
    ProgrammerCommentInformation& operator=(const ProgrammerCommentInformation&) = default;

    bool hasSameTexts(const ProgrammerCommentInformation& other) const;

private:
    juce::String programmer;
    juce::String comment;
};
} // namespace p40716_data
