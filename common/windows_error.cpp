#include "common/windows_error.hpp"

#include "common/wide_text.hpp"

#include <windows.h>

namespace sortiecraft {

std::string WindowsErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER Windows allocates the text itself and stores its address in the
    // variable passed, hence the cast. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
    // arguments are supplied for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        return "Windows error " + std::to_string(code);
    }
    // Windows ends its texts with a full stop and a line break.
    std::wstring_view sentence(text, length);
    while (!sentence.empty() &&
           std::wstring_view(L". \r\n").find(sentence.back()) != std::wstring_view::npos) {
        sentence.remove_suffix(1);
    }
    // The sentence is only a view into the Windows buffer, so it must be converted before
    // LocalFree.
    std::string utf8 = Utf8FromWide(sentence);
    ::LocalFree(text);
    return utf8;
}

} // namespace sortiecraft
