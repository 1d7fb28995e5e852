// Saves and reloads the classes generated for the store models (prefix Sm)
// as a user of the DLL would, and prints what the files hold and what reads
// back. Built with the generated sources and the stand-ins here.
#include "stdafx.h"
#include "XmlSerializable.h"
#include "SmRoot.h"

#include <cstdio>

namespace {

void PrintFile(const char* what, const wchar_t* file)
{
    std::printf("%s file: %ls\n", what, CXmlSerializable::SavedText(file).c_str());
}

template <class Map, class Item>
void PrintKeys(const char* what, Map& map)
{
    double key;
    Item* item;
    std::printf("%s keys:", what);
    for (bool more = map.MoveFirst(); more && map.GetPair(key, &item); more = map.MoveNext())
        std::printf(" %.17g", key);
    std::printf("\n");
}

template <class Map, class Item>
void InsertKeys(Map& map)
{
    const double keys[] = {2.6, 3.4, 2.0};
    Item item;
    for (int i = 0; i < 3; i++) {
        item.SetKey(keys[i]);
        item.SetOther(keys[i]);
        map.Insert(item);
    }
}

} // namespace

int main()
{
    // An array and a map without container node, each saved on its own.
    SmPtArray points;
    SmPt point;
    for (long x = 1; x <= 3; x++) {
        point.SetX(x);
        points.Insert(points.GetSize(), point);
    }
    std::printf("array saved: %d\n", points.SaveToXmlFile(_T("points.xml")) ? 1 : 0);
    PrintFile("array", _T("points.xml"));
    SmPtArray pointsBack;
    std::printf("array loaded: %d\n", pointsBack.LoadFromXmlFile(_T("points.xml")) ? 1 : 0);
    std::printf("array items:");
    for (int i = 0; i < pointsBack.GetSize(); i++)
        std::printf(" %ld", pointsBack[i].GetX());
    std::printf("\n");

    SmLimMap limits;
    InsertKeys<SmLimMap, SmLim>(limits);
    std::printf("map saved: %d\n", limits.SaveToXmlFile(_T("limits.xml")) ? 1 : 0);
    PrintFile("map", _T("limits.xml"));
    SmLimMap limitsBack;
    std::printf("map loaded: %d\n", limitsBack.LoadFromXmlFile(_T("limits.xml")) ? 1 : 0);
    PrintKeys<SmLimMap, SmLim>("map", limitsBack);

    // Double keys in every persistence mode, saved through the root.
    SmRoot root;
    root.GetPtArray() = points;
    InsertKeys<SmLimMap, SmLim>(root.GetLimMap());
    InsertKeys<SmAttMap, SmAtt>(root.GetAttMap());
    InsertKeys<SmTxtMap, SmTxt>(root.GetTxtMap());
    InsertKeys<SmCdMap, SmCd>(root.GetCdMap());
    std::printf("root saved: %d\n", root.SaveToXmlFile(_T("root.xml")) ? 1 : 0);
    PrintFile("root", _T("root.xml"));
    SmRoot rootBack;
    std::printf("root loaded: %d\n", rootBack.LoadFromXmlFile(_T("root.xml")) ? 1 : 0);
    std::printf("root items: %d\n", rootBack.GetPtArray().GetSize());
    PrintKeys<SmLimMap, SmLim>("child", rootBack.GetLimMap());
    PrintKeys<SmAttMap, SmAtt>("attribute", rootBack.GetAttMap());
    PrintKeys<SmTxtMap, SmTxt>("text", rootBack.GetTxtMap());
    PrintKeys<SmCdMap, SmCd>("cdata", rootBack.GetCdMap());
    return 0;
}
