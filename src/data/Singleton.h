#pragma once

// One lazily created instance per type. Every caller is on the message thread, or is a
// thread started after the instance exists, so creation needs no lock. The pointer is not
// cleared when the framework deletes the instance at shutdown: nothing may ask for it again.
template <typename T>
class Singleton
{
public:
    virtual ~Singleton() = default;

    static T* getInstance()
    {
        if (instance == nullptr)
            instance = new T();
        return instance;
    }

    // True once the instance was created; lets shutdown-time code avoid creating it anew.
    static bool hasInstance() { return instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
};
