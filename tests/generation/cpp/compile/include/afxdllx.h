// Our own declarations for the entry point of an extension library, for the
// syntax-only compile check of generated projects. Declarations only.
#ifndef PELLACOR_CHECK_AFXDLLX_H
#define PELLACOR_CHECK_AFXDLLX_H

#ifndef _AFXDLL
#error An extension library entry point needs the shared class library (_AFXDLL)
#endif

#include <afxwin.h>

extern "C" BOOL WINAPI RawDllMain(HINSTANCE, DWORD dwReason, LPVOID);

#endif // PELLACOR_CHECK_AFXDLLX_H
