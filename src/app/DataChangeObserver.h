#pragma once

namespace data
{
// Told, on the message thread, that the library changed; it reads the data center anew.
class DataChangeObserver
{
public:
    virtual void dataChanged() = 0;
    virtual ~DataChangeObserver() = default;
};
} // namespace data
