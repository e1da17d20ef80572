#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport
{
// Sets environment variables of this process for one test (an empty value removes the
// variable) and puts the old values back.
class ScopedEnvironment
{
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& variables);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
} // namespace testsupport
