#pragma once

#include <windows.h>

namespace sortiecraft::win32 {

// A function of a system library the program needs only now and then: the file dialogs, the
// About sound, a dropped file. Loading the library at the first call rather than at start keeps
// it, and all it loads in turn, out of the program's start-up. Null when the library or the
// function is missing. The library stays loaded.
template <typename Function> Function* SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryW(library);
    if (module == nullptr) {
        return nullptr;
    }
    // Through the generic function pointer type, the one cast between function types that
    // says on purpose that the types differ.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace sortiecraft::win32
