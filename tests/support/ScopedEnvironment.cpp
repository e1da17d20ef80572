/*
 * Sets the given environment variables for the life of the object and puts back what was there
 * before when it is destroyed. The constructor saves each old value, or its absence, before
 * overwriting it, and the destructor replays the saved list through the same helper.
 */
#include "support/ScopedEnvironment.h"

#include <cstdlib>

namespace testsupport
{
namespace
{
void setVariable(const std::string& name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    // The C runtime's own copy, which getenv reads; an empty value removes the variable.
    _putenv_s(name.c_str(), value.value_or("").c_str());
#else
    // A missing value unsets the variable, so one that did not exist before the scope is removed
    // again rather than left empty.
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
#endif
}
} // namespace

ScopedEnvironment::ScopedEnvironment(const std::map<std::string, std::string>& variables)
{
    for (const auto& [name, value] : variables)
    {
        const char* old = std::getenv(name.c_str());
        // The old text is copied into a std::string here, before setVariable changes the
        // environment and may invalidate the pointer getenv returned.
        saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setVariable(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
    }
}

ScopedEnvironment::~ScopedEnvironment()
{
    for (const auto& [name, value] : saved)
        setVariable(name, value);
}
} // namespace testsupport
