#include "model/ElementId.h"

#include "model/XmlBaseElement.h"

#include <climits>

namespace {
// Shared by the element factory and every "BaseInfo" reader; the program is
// single-threaded.
int g_elementCounter = 0;
}

zqString MakeElementId(int dataType, int n)
{
    return FormatZq(L"%s_%d", dataType == enDataType_Class ? L"Class" : L"Member", n);
}

zqString MakeElementName(int dataType, int n)
{
    return zqString(L"New") + MakeElementId(dataType, n);
}

void UpdateElementCounter(const zqString& id)
{
    const int underscore = id.Find(L'_');
    if (underscore < 0)
        return;
    const int n = zqString(id.Mid(underscore + 1)).ToInt();
    if (n < g_elementCounter)
        return;
    // A file may hold the largest number there is; stay there rather than wrap.
    g_elementCounter = n == INT_MAX ? INT_MAX : n + 1;
}

void ResetElementCounter()
{
    g_elementCounter = 0;
}

int GetElementCounter()
{
    return g_elementCounter;
}

void SetElementCounter(int value)
{
    g_elementCounter = value;
}

int TakeElementNumber()
{
    const int n = g_elementCounter;
    if (g_elementCounter < INT_MAX)
        ++g_elementCounter;
    return n;
}
