/*
 * Forwards each key lookup to the one shared text table instance.
 */
#include "app/text/LocalizedText.h"

#include "app/text/CVTRResource.h"

juce::String localizedText(const juce::String& key)
{
    return CVTRResource::getInstance()->getText(key);
}
