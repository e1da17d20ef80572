#pragma once

// Told, asynchronously, that a mini keyboard of the tuning editor was pressed.
class KbdDisplayComponentListener
{
public:
    virtual ~KbdDisplayComponentListener() = default;

    virtual void sectionClicked() = 0;
};
