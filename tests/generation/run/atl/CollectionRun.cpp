// Drives the methods of the generated collection classes RtPointMap and
// RtSpotArray the way a client of the COM DLL does and writes what it sees,
// one line a step: a map changed while a walk stands on the pair it touches,
// and NULL interface pointers passed in.
#include "stdafx.h"
#include "RtPointMap.h"
#include "RtSpotArray.h"

#include <cstdio>

extern const GUID LIBID_RTLib = {1};
extern const GUID CLSID_PointMap = {2};
extern const GUID CLSID_SpotArray = {3};
extern const IID IID_IRtPoint = {4};
extern const IID IID_IRtPointMap = {5};
extern const IID IID_IRtSpot = {6};
extern const IID IID_IRtSpotArray = {7};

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

bool RtSpotArray::BuildFromXml(IXMLDOMNode*)
{
    SetDefaults();
    return true;
}

bool RtSpotArray::AppendToDOMDocument(IXMLDOMDocument2*, IXMLDOMElement*)
{
    return true;
}

namespace {

CComObject<RtPointMap>* NewMap()
{
    CComObject<RtPointMap>* points;
    CComObject<RtPointMap>::CreateInstance(&points);
    points->AddRef();
    return points;
}

void Fill(RtPointMap* points, const wchar_t* labels)
{
    for (const wchar_t* label = labels; *label; label++) {
        CComObject<RtPoint>* point;
        CComObject<RtPoint>::CreateInstance(&point);
        point->AddRef();
        point->put_Label(CComBSTR(std::wstring(1, *label).c_str()));
        points->Insert(point);
        point->Release();
    }
}

// "key/item" of the pair under the cursor: "-" for no key, "0" for no item;
// what GetPair hands out is freed and released, as a client does.
bool Pair(RtPointMap* points, const char* step, std::wstring* key = NULL)
{
    BSTR text = SysAllocString(L"stale");
    BSTR stale = text;
    IRtPoint* item = (IRtPoint*)1;
    VARIANT_BOOL on = 7;
    points->GetPair(&text, &item, &on);
    std::wstring shown = text == stale ? L"stale" : text == NULL ? L"-" : text;
    const char* what = item == NULL ? "0" : item == (IRtPoint*)1 ? "stale" : "item";
    if (item != NULL && item != (IRtPoint*)1) {
        CComBSTR label;
        item->get_Label(&label);
        if (shown != W2T(label))
            what = "other";
        item->Release();
    }
    if (text != stale)
        SysFreeString(text);
    SysFreeString(stale);
    if (step != NULL)
        std::printf("%s: %s %ls/%s\n", step, on == VARIANT_TRUE ? "true" : on == VARIANT_FALSE ? "false" : "unset",
                    shown.c_str(), what);
    if (key != NULL)
        *key = shown;
    return on == VARIANT_TRUE;
}

bool Next(RtPointMap* points)
{
    VARIANT_BOOL on;
    points->MoveNext(&on);
    return on == VARIANT_TRUE;
}

bool First(RtPointMap* points)
{
    VARIANT_BOOL on;
    points->MoveFirst(&on);
    return on == VARIANT_TRUE;
}

long Size(RtPointMap* points)
{
    long size;
    points->GetSize(&size);
    return size;
}

void WalkAndChange(CComObject<RtPointMap>* points)
{
    Pair(points, "new map");
    std::printf("next on a new map: %d\n", Next(points) ? 1 : 0);
    Pair(points, "after next");

    // Every pair deleted where the walk stands: the cursor moves on.
    Fill(points, L"abcd");
    First(points);
    std::wstring key;
    while (Pair(points, NULL, &key)) {
        std::printf("delete %ls\n", key.c_str());
        points->Delete(CComBSTR(key.c_str()));
    }
    std::printf("size %ld\n", Size(points));

    // A walk that deletes the pair it stands on, then moves next.
    Fill(points, L"abcd");
    for (bool on = First(points); on; on = Next(points)) {
        Pair(points, NULL, &key);
        std::printf("visit %ls\n", key.c_str());
        if (key == L"b" || key == L"d")
            points->Delete(CComBSTR(key.c_str()));
    }
    Pair(points, "after the walk");
    std::printf("next at the end: %d\n", Next(points) ? 1 : 0);
    std::printf("size %ld\n", Size(points));

    // The key of the pair under the cursor replaced.
    Fill(points, L"bd");
    First(points);
    points->ReplaceKey(CComBSTR(L"a"), CComBSTR(L"z"));
    Pair(points, "after replacing a by z");
    points->ReplaceKey(CComBSTR(L"b"), CComBSTR(L"y"));
    Pair(points, "after replacing b by y");

    // The map emptied under the cursor: by CleanUp, by a load, by defaults,
    // by a copy.
    CComObject<RtPointMap>* other = NewMap();
    Fill(other, L"q");
    const char* ways[] = {"after CleanUp", "after a load", "after RestoreDefaults", "after a copy"};
    for (int way = 0; way < 4; way++) {
        Fill(points, L"abc");
        First(points);
        Next(points);
        VARIANT_BOOL loaded;
        if (way == 0)
            points->CleanUp();
        else if (way == 1)
            points->Load(CComBSTR(L"points.xml"), &loaded);
        else if (way == 2)
            points->RestoreDefaults();
        else
            points->Copy(other);
        Pair(points, ways[way]);
        std::printf("next: %d\n", Next(points) ? 1 : 0);
    }
    other->Release();
}

void NullPointers(CComObject<RtPointMap>* points)
{
    Fill(points, L"ab");
    std::printf("map Insert(NULL): %s\n", points->Insert(NULL) == E_POINTER ? "E_POINTER" : "other");
    std::printf("map Copy(NULL): %s\n", points->Copy(NULL) == E_POINTER ? "E_POINTER" : "other");
    std::printf("map size %ld\n", Size(points));
    // A failure code is negative, as on Windows.
    std::printf("FAILED(E_POINTER) %d, FAILED(S_OK) %d\n", FAILED(E_POINTER) ? 1 : 0, FAILED(S_OK) ? 1 : 0);

    CComObject<RtSpotArray>* spots;
    CComObject<RtSpotArray>::CreateInstance(&spots);
    spots->AddRef();
    CComObject<RtSpot>* spot;
    CComObject<RtSpot>::CreateInstance(&spot);
    spot->AddRef();
    spots->Append(spot);
    spot->Release();
    std::printf("array Append(NULL): %s\n", spots->Append(NULL) == E_POINTER ? "E_POINTER" : "other");
    std::printf("array Insert(0, NULL): %s\n", spots->Insert(0, NULL) == E_POINTER ? "E_POINTER" : "other");
    std::printf("array Copy(NULL): %s\n", spots->Copy(NULL) == E_POINTER ? "E_POINTER" : "other");
    long size;
    spots->GetSize(&size);
    std::printf("array size %ld\n", size);
    spots->Release();
}

} // namespace

int main()
{
    CComObject<RtPointMap>* points = NewMap();
    WalkAndChange(points);
    NullPointers(points);
    points->Release();
    std::printf("objects left %ld %ld %ld %ld\n", CComObject<RtPointMap>::Alive(), CComObject<RtPoint>::Alive(),
                CComObject<RtSpotArray>::Alive(), CComObject<RtSpot>::Alive());
    return 0;
}
