// The library's load and unload entry point: every record is initialised in
// the module's data, so there is nothing to set up and nothing to report but
// success.
#if defined(_WIN32)
#include <windows.h>

extern "C" BOOL WINAPI vorlan_dll_entry(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
