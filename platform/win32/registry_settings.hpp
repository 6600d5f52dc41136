#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::win32 {

// The program's settings in the registry: under a key of HKEY_CURRENT_USER, each setting a
// value of several strings (UTF-8 in the program). A value never written, or not of that type,
// reads as an empty list.
class RegistrySettings {
  public:
    explicit RegistrySettings(std::wstring key) : key_(std::move(key)) {}
    std::vector<std::string> read(std::string_view name) const;
    void write(std::string_view name, const std::vector<std::string>& values) const;

  private:
    std::wstring key_;
};

} // namespace sortiecraft::win32
