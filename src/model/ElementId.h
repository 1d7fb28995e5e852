// Element ids and provisional names, numbered from one process-wide counter.
// The counter always holds the number the next created element will get; it is
// raised whenever an id is read from a file so new elements never reuse a
// number the loaded project already holds.
#pragma once

#include "model/zqString.h"

// "Class_<n>" for data type 5 (class), "Member_<n>" otherwise.
zqString MakeElementId(int dataType, int n);
// "New" followed by MakeElementId(dataType, n).
zqString MakeElementName(int dataType, int n);
// Raises the counter above the number after the first "_" of id (if any).
void UpdateElementCounter(const zqString& id);
// Sets the counter back to 0 (new project).
void ResetElementCounter();

// The counter itself, for the element factory: read the number to use, then
// store the next one.
int GetElementCounter();
void SetElementCounter(int value);
// Returns the counter and advances it by one; at the largest int it stays put
// instead of wrapping.
int TakeElementNumber();
