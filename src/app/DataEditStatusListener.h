#pragma once

namespace application
{
// Told, on the message thread, the document's unsaved-edits flag after it changed.
class DataEditStatusListener
{
public:
    virtual ~DataEditStatusListener() = default;
    virtual void dataEditStatusChanged(bool edited) = 0;
};
} // namespace application
