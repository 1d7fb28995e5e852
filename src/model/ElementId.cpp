#include "model/ElementId.h"

#include "model/XmlBaseElement.h"

#include <climits>
#include <string>
#include <utility>

namespace {
// Shared by the element factory and every "BaseInfo" reader; the program is
// single-threaded.
int g_elementCounter = 0;
}

zqString MakeElementId(int dataType, int n)
{
    // As "%s_%d" writes it, without a format parser: a load makes one for
    // every element of the project.
    std::wstring id = dataType == enDataType_Class ? L"Class_" : L"Member_";
    id += std::to_wstring(n);
    return zqString(CString(std::move(id)));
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
