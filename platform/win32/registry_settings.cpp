/*
 * Keeps each setting as one REG_MULTI_SZ value under a single key of HKEY_CURRENT_USER, converting
 * between UTF-8 and UTF-16 on the way. Neither direction reports a failure: a read that fails
 * gives an empty list, and a write that cannot open or create the key is dropped.
 */
#include "platform/win32/registry_settings.hpp"

#include "common/wide_text.hpp"

#include <windows.h>

namespace sortiecraft::win32 {

std::vector<std::string> RegistrySettings::read(std::string_view name) const {
    const std::wstring value = WideFromUtf8(name);
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), value.c_str(), RRF_RT_REG_MULTI_SZ, nullptr,
                     nullptr, &size) != ERROR_SUCCESS) {
        return {};
    }
    // The first call gave the size in bytes. One null more than that, beyond what the second call
    // may fill, makes the find below sure to hit an end: 10 bytes give 6 characters.
    std::wstring strings(size / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), value.c_str(), RRF_RT_REG_MULTI_SZ, nullptr,
                     strings.data(), &size) != ERROR_SUCCESS) {
        return {};
    }
    // The strings follow each other, each ended by a null; an empty one ends the list.
    std::vector<std::string> values;
    for (std::size_t start = 0; start < strings.size() && strings[start] != L'\0';) {
        const std::size_t end = strings.find(L'\0', start);
        values.push_back(Utf8FromWide(std::wstring_view(strings).substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

void RegistrySettings::write(std::string_view name, const std::vector<std::string>& values) const {
    std::wstring strings;
    for (const std::string& value : values) {
        strings += WideFromUtf8(value);
        strings += L'\0';
    }
    // An empty list is stored as this null alone and reads back as empty.
    strings += L'\0';
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    RegSetValueExW(key, WideFromUtf8(name).c_str(), 0, REG_MULTI_SZ,
                   reinterpret_cast<const BYTE*>(strings.data()),
                   static_cast<DWORD>(strings.size() * sizeof(wchar_t)));
    RegCloseKey(key);
}

} // namespace sortiecraft::win32
