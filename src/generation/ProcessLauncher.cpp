/*
 * Supplies the launcher that starts nothing and one shared instance returned as default.
 */
#include "generation/ProcessLauncher.h"

bool CUnavailableProcessLauncher::Launch(const zqString&, const zqString&, const zqString&, int)
{
    return false;
}

IProcessLauncher& GetDefaultProcessLauncher()
{
    static CUnavailableProcessLauncher launcher;
    return launcher;
}
