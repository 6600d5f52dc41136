#include "platform/win32/accessible_role.hpp"

#include "platform/win32/system_function.hpp"

#include <oleacc.h>

namespace sortiecraft::win32 {

void AnnounceAsGraphic(HWND window) {
    // COM, and the accessibility layer it loads, are needed only by a window that has such a
    // control, and only while it is made: the role is kept with the window.
    auto* initialize =
        SystemFunction<HRESULT WINAPI(LPVOID, DWORD)>(L"ole32.dll", "CoInitializeEx");
    auto* create = SystemFunction<HRESULT WINAPI(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*)>(
        L"ole32.dll", "CoCreateInstance");
    auto* uninitialize = SystemFunction<void WINAPI()>(L"ole32.dll", "CoUninitialize");
    if (initialize == nullptr || create == nullptr || uninitialize == nullptr) {
        return;
    }
    const HRESULT started = initialize(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if ((SUCCEEDED(started) || started == RPC_E_CHANGED_MODE) &&
        SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<LPVOID*>(&services)))) {
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_GRAPHIC;
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_ROLE, role);
        services->Release();
    }
    if (SUCCEEDED(started)) {
        uninitialize();
    }
}

} // namespace sortiecraft::win32
