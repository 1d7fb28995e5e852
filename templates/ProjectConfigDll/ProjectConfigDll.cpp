// ProjectConfigDll.cpp : entry point of the configuration library (MFC extension DLL)
//

#include "stdafx.h"
#include <afxdllx.h>

static AFX_EXTENSION_MODULE projectConfigDllModule = { NULL, NULL };

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
    UNREFERENCED_PARAMETER(lpReserved);

    if (dwReason == DLL_PROCESS_ATTACH) {
        TRACE0("Configuration library initializing.\n");
        if (!AfxInitExtensionModule(projectConfigDllModule, hInstance))
            return 0;
        // puts the library's resources (dialog templates, icons, menus) into the
        // resource chain of the application that loads it
        new CDynLinkLibrary(projectConfigDllModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        TRACE0("Configuration library terminating.\n");
        AfxTermExtensionModule(projectConfigDllModule);
    }
    return 1;
}
