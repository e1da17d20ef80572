#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// An ordered, non-owning list of observers. Observers remove themselves in their
// destructors, possibly while a notification runs, so notification goes through
// forEachListener, which takes the count once and stops when the list became shorter.
template <typename T>
class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    void addListener(T* listener) { listeners.push_back(listener); }

    void removeListener(T* listener)
    {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end())
            listeners.erase(it);
    }

    std::size_t getNumListeners() const { return listeners.size(); }

protected:
    template <typename Callback>
    void forEachListener(Callback&& callback)
    {
        const auto count = listeners.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (i >= listeners.size())
                break;
            callback(*listeners[i]);
        }
    }

private:
    std::vector<T*> listeners;
};
