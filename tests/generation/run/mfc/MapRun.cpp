// Drives the methods of the generated map class RtPointMap the way a client
// of the DLL does and writes what it sees, one line a step. Each change of
// the map is made while a walk stands on the pair it touches.
#include "stdafx.h"
#include "RtPointMap.h"

#include <cstdio>

// The XML functions are not compiled here; a load starts from the defaults.
bool RtPointMap::BuildFromXml(IXMLDOMNode*)
{
    SetDefaults();
    return true;
}

bool RtPointMap::AppendToDOMDocument(IXMLDOMDocument2*, IXMLDOMElement*)
{
    return true;
}

namespace {

void Fill(RtPointMap& points, const wchar_t* labels)
{
    for (const wchar_t* label = labels; *label; label++) {
        const wchar_t text[] = {*label, L'\0'};
        RtPoint point;
        point.SetLabel(text);
        points.Insert(point);
    }
}

// "key/item" of the pair under the cursor: "-" for an empty key, "0" for no
// item.
void Pair(RtPointMap& points, const char* step)
{
    zqString key = L"stale";
    RtPoint* item = (RtPoint*)1;
    bool on = points.GetPair(key, &item);
    std::printf("%s: %d %ls/%s\n", step, on ? 1 : 0, key.IsEmpty() ? L"-" : (LPCTSTR)key,
                item == NULL ? "0" : (item->GetLabel().Compare(key) == 0 ? "item" : "other"));
}

} // namespace

int main()
{
    RtPointMap points;
    Pair(points, "new map");
    std::printf("next on a new map: %d\n", points.MoveNext() ? 1 : 0);
    Pair(points, "after next");

    // Every pair deleted where the walk stands: the cursor moves on.
    Fill(points, L"abcd");
    points.MoveFirst();
    zqString key;
    RtPoint* item;
    while (points.GetPair(key, &item)) {
        std::printf("delete %ls\n", (LPCTSTR)key);
        points.Delete(key);
    }
    std::printf("size %d\n", points.GetSize());

    // A walk that deletes the pair it stands on, then moves next.
    Fill(points, L"abcd");
    for (bool on = points.MoveFirst(); on; on = points.MoveNext()) {
        points.GetPair(key, &item);
        std::printf("visit %ls\n", (LPCTSTR)key);
        if (key.Compare(L"b") == 0 || key.Compare(L"d") == 0)
            points.Delete(key);
    }
    Pair(points, "after the walk");
    std::printf("next at the end: %d\n", points.MoveNext() ? 1 : 0);
    std::printf("size %d\n", points.GetSize());

    // The key of the pair under the cursor replaced.
    Fill(points, L"bd");
    points.MoveFirst();
    points.ReplaceKey(L"a", L"z");
    Pair(points, "after replacing a by z");
    points.ReplaceKey(L"b", L"y");
    Pair(points, "after replacing b by y");

    // The map emptied under the cursor: by Clear, by a load, by a copy.
    RtPointMap other;
    Fill(other, L"q");
    for (int way = 0; way < 3; way++) {
        Fill(points, L"abc");
        points.MoveFirst();
        points.MoveNext();
        if (way == 0)
            points.Clear();
        else if (way == 1)
            points.BuildFromXml(NULL);
        else
            points = other;
        Pair(points, way == 0 ? "after Clear" : way == 1 ? "after a load" : "after a copy");
        std::printf("next: %d\n", points.MoveNext() ? 1 : 0);
    }
    RtPointMap copied(other);
    Pair(copied, "copy constructed");
    return 0;
}
