#pragma once

#include <string>
#include <tuple>

namespace testsupport
{
// The name of a case of a write × backup × verify × wrong-store table: the kind's name, then
// "Backup"/"NoBackup", "Verify"/"NoVerify" and "StoresWrong" when the device stores wrong.
template <typename Kind>
std::string guardCaseName(const std::tuple<Kind, bool, bool, bool>& param)
{
    const auto& [kind, backup, verify, storesWrong] = param;
    return std::string(kind.name) + (backup ? "Backup" : "NoBackup") + (verify ? "Verify" : "NoVerify") +
           (storesWrong ? "StoresWrong" : "");
}
} // namespace testsupport
