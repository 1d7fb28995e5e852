// Loads files edited by hand into the classes generated for the hand-edit
// models (prefix He), saves what was read, reloads the saved file and saves
// it again, as a user of the DLL would; then edits a few values as a client
// does. rows.txt names the rows: a class and a file, one pair a line. Built
// with the generated sources and the stand-ins here.
#include "stdafx.h"
#include "XmlSerializable.h"
#include "HeDb.h"
#include "HeEnD.h"
#include "HeEnL.h"
#include "HeEnS.h"
#include "HeHx.h"
#include "HeKdMap.h"
#include "HeLg.h"
#include "HeTx.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

namespace {

// "file: loaded 1, saved <text>, reloaded 1, same 1": whether the file
// loaded, the file saved from what it read, whether that reloaded, and
// whether saving the reloaded object gave the same text.
template <class T>
void Row(const std::wstring& file)
{
    const std::wstring saved = file + L".saved";
    const std::wstring again = file + L".again";
    T object;
    const bool loaded = object.LoadFromXmlFile(file.c_str());
    object.SaveToXmlFile(saved.c_str());
    const std::wstring text = CXmlSerializable::SavedText(saved.c_str());
    T reloaded;
    const bool reread = reloaded.LoadFromXmlFile(saved.c_str());
    reloaded.SaveToXmlFile(again.c_str());
    std::printf("%ls: loaded %d, saved %ls, reloaded %d, same %d\n", file.c_str(), loaded ? 1 : 0, text.c_str(),
                reread ? 1 : 0, CXmlSerializable::SavedText(again.c_str()) == text ? 1 : 0);
}

void PrintKeys(const char* what, HeKdMap& map)
{
    double key;
    HeKd* item;
    std::printf("%s:", what);
    for (bool more = map.MoveFirst(); more && map.GetPair(key, &item); more = map.MoveNext())
        std::printf(" %g=%ld", key, item->GetV());
    std::printf("\n");
}

// A client's edits: a NaN key is refused by Insert, ReplaceKey, Find and
// Delete, which would take it for the first entry; a text
// holding "]]>" set into a CDATA member reads back exactly.
void ClientEdits()
{
    HeKdMap map;
    HeKd item;
    for (long i = 1; i <= 2; i++) {
        item.SetKd((double)i);
        item.SetV(i);
        map.Insert(item);
    }
    item.SetKd(std::numeric_limits<double>::quiet_NaN());
    item.SetV(9);
    map.Insert(item);
    PrintKeys("after Insert of NaN", map);
    map.ReplaceKey(_T("1"), _T("nan"));
    PrintKeys("after ReplaceKey to nan", map);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    HeKd* found = &item;
    const bool isFound = map.Find(nan, &found);
    std::printf("Find of NaN: %d %d\n", isFound ? 1 : 0, found == NULL ? 0 : 1);
    map.Delete(nan);
    PrintKeys("after Delete of NaN", map);

    HeTx tx;
    tx.SetC(_T("]]>before ]]> after]]"));
    std::printf("CDATA saved: %d\n", tx.SaveToXmlFile(_T("client.xml")) ? 1 : 0);
    std::printf("CDATA file: %ls\n", CXmlSerializable::SavedText(_T("client.xml")).c_str());
    HeTx back;
    const bool loaded = back.LoadFromXmlFile(_T("client.xml"));
    std::printf("CDATA loaded: %d, same: %d\n", loaded ? 1 : 0, back.GetC().Compare(tx.GetC()) == 0 ? 1 : 0);
    std::printf("FAILED(E_FAIL) %d, FAILED(S_OK) %d\n", FAILED(E_FAIL) ? 1 : 0, FAILED(S_OK) ? 1 : 0);
}

} // namespace

int main()
{
    std::ifstream rows("rows.txt");
    std::string kind;
    std::string name;
    while (rows >> kind >> name) {
        const std::wstring file(name.begin(), name.end());
        if (kind == "Lg")
            Row<HeLg>(file);
        else if (kind == "Db")
            Row<HeDb>(file);
        else if (kind == "Hx")
            Row<HeHx>(file);
        else if (kind == "EnL")
            Row<HeEnL>(file);
        else if (kind == "EnS")
            Row<HeEnS>(file);
        else if (kind == "EnD")
            Row<HeEnD>(file);
        else if (kind == "Tx")
            Row<HeTx>(file);
        else if (kind == "KdMap")
            Row<HeKdMap>(file);
        else
            std::printf("%s: no such class\n", kind.c_str());
    }
    ClientEdits();
    return 0;
}
