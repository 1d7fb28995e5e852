// The start-up directory: the process's current directory when the main frame
// was constructed. Templates are read from under it and the C# script lands in it.
#pragma once

#include "model/zqString.h"

// Records the current directory as the start-up directory unless one is
// already recorded, so later changes of the current directory do not move it.
void CaptureStartupDirectory();
// Replaces the start-up directory (tests); the empty text lets the next
// CaptureStartupDirectory record again.
void SetStartupDirectory(const zqString& directory);

// Empty until captured or set.
zqString GetStartupDirectory();
// The start-up directory followed by "\tmp", without a trailing backslash;
// the folder is neither created nor checked.
zqString GetTmpDirectory();
