/*
 * Tests CXmlClassInfo, a class element that owns a keyed member list, together with the element
 * factory and the free helpers that walk a class tree. Members added through AppendNewElement are
 * keyed by Id, while a class read from XML keys its members by Name and adds ~N suffixes for
 * repeats; Reloaded and MemberXml build such files. Further tests cover searches by name and Id,
 * moving elements, counting and collecting, which rendering-mode block is written, field round
 * trips, recursive setters, inheritance lookup, and renaming the member that is a map key.
 */
#include "model/ElementId.h"
#include "model/XmlClassInfo.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lists the keys in the member list's iteration order, which the tests expect to be sorted by key.
std::vector<std::wstring> Keys(const CXmlClassInfo& classInfo)
{
    std::vector<std::wstring> keys;
    for (const auto& entry : *classInfo.GetMemberList())
        keys.push_back(entry.first.str());
    return keys;
}

// Writes classInfo as a document of its own and reads it into a new class.
std::unique_ptr<CXmlClassInfo> Reloaded(CXmlClassInfo& classInfo)
{
    // The copy is built from the file, so its keys are the Names, not the Ids the original used.
    ReloadedElement file = SaveAndReload(classInfo);
    auto copy = std::make_unique<CXmlClassInfo>();
    copy->BuildFromXml(file.Root());
    return copy;
}

// AppendNewElement takes the current counter number for the new Id; after SetElementCounter(9),
// the first call gives Member_9.
CXmlBaseElement* Append(CXmlClassInfo& owner, int dataType, const wchar_t* name)
{
    CXmlBaseElement* element = owner.AppendNewElement(dataType);
    element->SetName(name);
    return element;
}

// Template for one member whose BaseInfo holds Name, DataType and Id. snprintf cuts any result
// longer than 255 characters.
const char* kMember = "<MemberInfo><BaseInfo><Name>%s</Name><DataType>%d</DataType><Id>%s</Id></BaseInfo>"
                      "</MemberInfo>";

std::string MemberXml(const char* name, int dataType, const char* id)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, kMember, name, dataType, id);
    return buffer;
}

}  // namespace

TEST(ElementFactory, TakesNumbersFromTheElementCounter)
{
    // From a zero counter, each created element takes the current number: the class gets 0, the
    // member gets 1, and the counter ends at 2.
    ResetElementCounter();
    std::unique_ptr<CXmlBaseElement> cls(CreateProjectElement(enDataType_Class));
    std::unique_ptr<CXmlBaseElement> member(CreateProjectElement(enDataType_Boolean));

    ASSERT_NE(dynamic_cast<CXmlClassInfo*>(cls.get()), nullptr);
    EXPECT_EQ(cls->GetId(), L"Class_0");
    EXPECT_EQ(cls->GetName(), L"NewClass_0");
    EXPECT_EQ(cls->GetDataType(), enDataType_Class);
    ASSERT_NE(dynamic_cast<CXmlMemberInfo*>(member.get()), nullptr);
    EXPECT_EQ(member->GetId(), L"Member_1");
    EXPECT_EQ(member->GetName(), L"NewMember_1");
    EXPECT_EQ(member->GetDataType(), enDataType_Boolean);
    EXPECT_EQ(GetElementCounter(), 2);
    // Deleting null must be accepted. The class pointer is released first so that unique_ptr does
    // not delete it a second time.
    DeleteProjectElement(nullptr);
    DeleteProjectElement(cls.release());

    // A file can carry the largest id: the next new element must not overflow.
    UpdateElementCounter(L"Member_2147483647");
    // At the largest int the counter stays at 2147483647 rather than wrapping, and the new element
    // reuses that number.
    std::unique_ptr<CXmlBaseElement> last(CreateProjectElement(enDataType_Long));
    EXPECT_EQ(last->GetId(), L"Member_2147483647");
    EXPECT_EQ(GetElementCounter(), 2147483647);
    ResetElementCounter();
}

TEST(XmlClassInfo, EditorKeysAreIdsFileKeysAreNames)
{
    // Starting at 9 makes Member_10 sort before Member_9, which shows that keys compare as text,
    // not as numbers.
    SetElementCounter(9);
    CXmlClassInfo owner;
    Append(owner, enDataType_Long, L"b");   // Member_9
    Append(owner, enDataType_Long, L"D");   // Member_10
    Append(owner, enDataType_Class, L"a");  // Class_11
    EXPECT_EQ(Keys(owner), (std::vector<std::wstring>{L"Class_11", L"Member_10", L"Member_9"}));

    std::unique_ptr<CXmlClassInfo> copy = Reloaded(owner);
    // Capital letters sort before small ones.
    EXPECT_EQ(Keys(*copy), (std::vector<std::wstring>{L"D", L"a", L"b"}));
    // After the reload, the name a still finds the class whose Id came through the file.
    EXPECT_EQ(copy->FindElementByName(L"a", 0, false)->GetId(), L"Class_11");
}

TEST(XmlClassInfo, Searches)
{
    // Root: "X" (class, holds member "X" and member "Deep"), "Y" (member).
    CXmlClassInfo root;
    // AppendNewElement with the class type creates a CXmlClassInfo, as the factory test checks, so
    // the cast matches the object.
    auto* nested = static_cast<CXmlClassInfo*>(Append(root, enDataType_Class, L"X"));
    CXmlBaseElement* innerX = Append(*nested, enDataType_String, L"X");
    CXmlBaseElement* deep = Append(*nested, enDataType_Long, L"Deep");
    CXmlBaseElement* y = Append(root, enDataType_String, L"Y");

    // A data type of 0 matches any type, a non-recursive search looks only at direct members, and
    // name matching is case sensitive, so y does not find Y.
    struct Case {
        const wchar_t* name;
        int dataType;
        bool recursive;
        CXmlBaseElement* expected;
    } cases[] = {
        {L"X", 0, false, nested},
        {L"X", enDataType_String, false, nullptr},   // the class does not match the filter...
        {L"X", enDataType_String, true, innerX},     // ...but is searched inside
        {L"Deep", 0, false, nullptr},
        {L"Deep", enDataType_Long, true, deep},
        {L"Y", enDataType_String, true, y},
        {L"y", 0, true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(root.FindElementByName(c.name, c.dataType, c.recursive), c.expected) << c.name << c.dataType;

    // An Id search descends only when recursive, and a class is not found by its own Id.
    EXPECT_EQ(root.FindElementById(deep->GetId(), true), deep);
    EXPECT_EQ(root.FindElementById(deep->GetId(), false), nullptr);
    EXPECT_EQ(nested->FindElementById(nested->GetId(), true), nullptr);

    // GetElementCount counts direct members only, with 0 again meaning any type;
    // HasNoNestedClasses looks at direct members.
    EXPECT_EQ(root.GetElementCount(0), 2);
    EXPECT_EQ(root.GetElementCount(enDataType_Class), 1);
    EXPECT_FALSE(root.HasNoNestedClasses());
    EXPECT_TRUE(nested->HasNoNestedClasses());

    CXmlElementMap all;
    // The recursive walk gathers four elements: X, its two members and Y. The root itself is not
    // added.
    root.CollectElements(all, 0, true);
    EXPECT_EQ(all.size(), 4u);
    CXmlElementMap strings;
    // Non-recursive, the string filter finds Y but not innerX, which lies one level down.
    root.CollectElements(strings, enDataType_String, false);
    EXPECT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings.begin()->second, y);
    // Pre-order: "X" (key Class_n) and its members come before "Y", so of two
    // elements with one Id the later in that walk, y, keeps the entry.
    const zqString yId = y->GetId();
    // Giving innerX the Id of y makes two elements share one map key.
    innerX->SetId(yId);
    CXmlElementMap byId;
    root.CollectElements(byId, 0, true);
    EXPECT_EQ(byId.at(yId), y);
    // Give innerX its own Id again so the removals below act on a single element.
    innerX->SetId(L"InnerX");

    root.RemoveElementById(deep->GetId());  // nested: not removed
    EXPECT_EQ(nested->GetElementCount(0), 2);
    // Removing a direct member by Id drops the root's count from two to one.
    root.RemoveElementById(y->GetId());
    EXPECT_EQ(root.GetElementCount(0), 1);
}

TEST(XmlClassInfo, MovesAnElementWithDetachAndAttach)
{
    CXmlClassInfo from;
    CXmlClassInfo to;
    CXmlBaseElement* moving = Append(from, enDataType_String, L"Name");
    Append(to, enDataType_Long, L"Other");

    // Detach takes the member out of the list and returns the same pointer, which the test keeps
    // using; a second detach of that Id finds nothing.
    CXmlBaseElement* detached = from.DetachElement(moving->GetId());
    ASSERT_EQ(detached, moving);
    EXPECT_EQ(from.GetElementCount(0), 0);
    EXPECT_EQ(from.DetachElement(moving->GetId()), nullptr);
    // An attached element is keyed by its Name, not its Id.
    ASSERT_TRUE(to.AttachElement(detached));
    EXPECT_EQ(to.GetMemberList()->at(L"Name"), moving);

    // Refused: the same Name again, or a Name that spells another member's key.
    std::unique_ptr<CXmlBaseElement> sameName(CreateProjectElement(enDataType_String));
    sameName->SetName(L"Name");
    EXPECT_FALSE(to.CanAttachElement(sameName.get()));
    EXPECT_FALSE(to.AttachElement(sameName.get()));
    CXmlBaseElement* keyedById = to.AppendNewElement(enDataType_Long);
    std::unique_ptr<CXmlBaseElement> spellsKey(CreateProjectElement(enDataType_String));
    // keyedById was added in the editor, so its key is its Id; a Name spelling that Id collides
    // with it.
    spellsKey->SetName(keyedById->GetId());
    EXPECT_FALSE(to.CanAttachElement(spellsKey.get()));
    EXPECT_FALSE(to.AttachElement(spellsKey.get()));
    // The same element is accepted by a class where no key collides, and null is refused.
    EXPECT_TRUE(from.CanAttachElement(spellsKey.get()));
    EXPECT_FALSE(from.CanAttachElement(nullptr));
    EXPECT_EQ(to.GetMemberList()->at(keyedById->GetId()), keyedById);
    // The refused attaches left the list at three members: Other, Name and keyedById.
    EXPECT_EQ(to.GetElementCount(0), 3);
}

TEST(XmlClassInfo, LoadKeepsMembersThatShareAName)
{
    // Starting at 0 shows that reading the Ids raised the counter past the highest one, Member_7.
    SetElementCounter(0);
    // Two members share the Name Same. The comment and the unknown child in the list produce no
    // element.
    auto document = ParseXml("<ClassInfo><MemberList>" + MemberXml("Same", 1, "Member_4") +
                             MemberXml("Same", 3, "Member_7") + "<!-- note --><Other/>" +
                             "</MemberList></ClassInfo>");
    CXmlClassInfo loaded;
    loaded.BuildFromXml(document->DocumentElement());

    // The first Same takes its Name as key; the second finds that Name taken and falls back to its
    // Id, Member_7.
    EXPECT_EQ(Keys(loaded), (std::vector<std::wstring>{L"Member_7", L"Same"}));
    EXPECT_EQ(loaded.GetMemberList()->at(L"Same")->GetId(), L"Member_4");
    EXPECT_GE(GetElementCounter(), 8);

    // Both survive a save and reload.
    std::unique_ptr<CXmlClassInfo> copy = Reloaded(loaded);
    // The copy's keys are not checked; both members are found by Id.
    EXPECT_EQ(copy->GetElementCount(0), 2);
    EXPECT_NE(copy->FindElementById(L"Member_4", false), nullptr);
    EXPECT_NE(copy->FindElementById(L"Member_7", false), nullptr);
}

TEST(XmlClassInfo, ManyCopiesOfOneNameAndIdGetSuccessiveKeys)
{
    // In one member list, or spread over one list each: the same keys.
    for (const std::string between : {"", "</MemberList><MemberList>"}) {
        std::string members;
        // Five members with both Name and Id Same: the first keeps Same, and the rest find their
        // Id taken too, so they get Same~2 to Same~5.
        for (int i = 0; i < 5; ++i)
            members += MemberXml("Same", 1, "Same") + between;
        // A Name that takes the suffix the next search would try first.
        members += MemberXml("Same~6", 1, "Other") + between + MemberXml("Same", 1, "Same");
        auto document = ParseXml("<ClassInfo><MemberList>" + members + "</MemberList></ClassInfo>");
        CXmlClassInfo loaded;
        loaded.BuildFromXml(document->DocumentElement());
        // The sixth Same skips Same~6, held by the member of that Name, and takes Same~7.
        EXPECT_EQ(Keys(loaded), (std::vector<std::wstring>{L"Same", L"Same~2", L"Same~3", L"Same~4", L"Same~5",
                                                           L"Same~6", L"Same~7"}))
            << between;
        EXPECT_EQ(loaded.GetMemberList()->at(L"Same~6")->GetId(), L"Other");
    }
}

TEST(XmlClassInfo, KeysOrderByUtf16CodeUnits)
{
    // U+1F600 is D83D DE00 in UTF-16: after U+4E2D, before U+FFFD.
    CXmlClassInfo owner;
    // Appended in the editor these are keyed by Id; the reload keys them by Name, and that is the
    // order checked.
    for (const wchar_t* name : {L"\uFFFD", L"\U0001F600", L"z", L"\u4E2D"})
        Append(owner, enDataType_Long, name);
    std::unique_ptr<CXmlClassInfo> copy = Reloaded(owner);
    EXPECT_EQ(Keys(*copy), (std::vector<std::wstring>{L"z", L"\u4E2D", L"\U0001F600", L"\uFFFD"}));
}

TEST(XmlClassInfo, ElementKindDecidesTheClassDataType)
{
    // A member cannot pose as a class, and a class element is always one.
    auto document = ParseXml("<ClassInfo><BaseInfo><DataType>3</DataType></BaseInfo><MemberList>" +
                             MemberXml("M", 5, "Member_1") + "</MemberList></ClassInfo>");
    CXmlClassInfo loaded;
    loaded.BuildFromXml(document->DocumentElement());
    EXPECT_EQ(loaded.GetDataType(), enDataType_Class);
    EXPECT_EQ(loaded.FindElementByName(L"M", 0, false)->GetDataType(), enDataType_String);
    EXPECT_TRUE(loaded.HasNoNestedClasses());
}

TEST(XmlClassInfo, WritesTheDescriptionOfItsRenderingModeOnly)
{
    // Of the five modes, only category list and grid add a trailing block for the mode; the others
    // end with MemberList.
    struct Case {
        int mode;
        const wchar_t* last;  // last child of "ClassInfo"
    } cases[] = {
        {enRenderingMode_None, L"MemberList"},
        {enRenderingMode_FlatList, L"MemberList"},
        {enRenderingMode_CategoryList, L"GuiCategoryList"},
        {enRenderingMode_Grid, L"GuiGridInfo"},
        {enRenderingMode_CustomDialog, L"MemberList"},
    };
    for (const Case& c : cases) {
        CXmlClassInfo classInfo;
        classInfo.SetRenderingMode(c.mode);
        ReloadedElement file = SaveAndReload(classInfo);
        std::vector<CString> names = ChildNames(file.Root());
        EXPECT_EQ(names.back(), c.last) << c.mode;
        if (c.mode == enRenderingMode_None) {
            // The full child order is checked once, for the mode that writes no extra block.
            EXPECT_EQ(names, (std::vector<CString>{
                                 L"BaseInfo", L"Caption", L"ContainerCaption", L"RenderingMode",
                                 L"RenderingModeStr", L"LockedByInheritance", L"DefinitionInheritance",
                                 L"InheritClassId", L"AtlClassGuid", L"AtlInterfaceGuid", L"TreeIcons", L"MapIcons",
                                 L"ArrayIcons", L"Cardinality", L"MemberList"}));
        }
    }
}

TEST(XmlClassInfo, FieldsAndIconSetsSurviveAReload)
{
    CXmlClassInfo classInfo;
    classInfo.SetCaption(L"Caption");
    classInfo.SetContainerCaption(L"Items");
    classInfo.SetDefinitionInheritance(true);
    classInfo.SetInheritClassId(L"Class_3");
    classInfo.SetAtlClassGuid(L"{A}");
    classInfo.SetAtlInterfaceGuid(L"{B}");
    classInfo.GetTreeIcons()->SetIconExpandedSelected(L"own.ico");
    classInfo.GetMapIcons()->SetIconCollapsedSelected(L"map.ico");
    // Only the array set's flag is changed, so the map set's default, checked as true below, shows
    // the three icon sets are stored apart.
    classInfo.GetArrayIcons()->SetExpandedAtStartup(false);

    std::unique_ptr<CXmlClassInfo> copy = Reloaded(classInfo);
    EXPECT_EQ(copy->GetCaption(), L"Caption");
    EXPECT_EQ(copy->GetContainerCaption(), L"Items");
    EXPECT_TRUE(copy->GetDefinitionInheritance());
    EXPECT_EQ(copy->GetInheritClassId(), L"Class_3");
    EXPECT_EQ(copy->GetAtlClassGuid(), L"{A}");
    EXPECT_EQ(copy->GetAtlInterfaceGuid(), L"{B}");
    EXPECT_EQ(copy->GetTreeIcons()->GetIconExpandedSelected(), L"own.ico");
    EXPECT_EQ(copy->GetMapIcons()->GetIconCollapsedSelected(), L"map.ico");
    EXPECT_FALSE(copy->GetArrayIcons()->GetExpandedAtStartup());
    EXPECT_TRUE(copy->GetMapIcons()->GetExpandedAtStartup());

    // An empty "MapIcons" leaves the set as it was.
    auto document = ParseXml("<ClassInfo><MapIcons/></ClassInfo>");
    copy->BuildFromXml(document->DocumentElement());
    EXPECT_EQ(copy->GetMapIcons()->GetIconCollapsedSelected(), L"map.ico");
}

TEST(XmlClassInfo, RecursiveSettersAndDefinitionClass)
{
    CXmlClassInfo root;
    auto* server = static_cast<CXmlClassInfo*>(Append(root, enDataType_Class, L"Server"));
    auto* backup = static_cast<CXmlClassInfo*>(Append(*server, enDataType_Class, L"Backup"));
    backup->SetAtlClassGuid(L"{1}");
    backup->GetCardinality()->SetMapClassGuid(L"{2}");
    backup->GetCardinality()->SetArrayInterfaceGuid(L"{3}");

    // ResetGuids(false) leaves a nested class's GUIDs alone. With true it clears them two levels
    // down, including the map and array GUIDs of the cardinality.
    root.ResetGuids(false);
    EXPECT_EQ(backup->GetAtlClassGuid(), L"{1}");
    root.ResetGuids(true);
    EXPECT_EQ(backup->GetAtlClassGuid(), L"");
    EXPECT_EQ(backup->GetCardinality()->GetMapClassGuid(), L"");
    EXPECT_EQ(backup->GetCardinality()->GetArrayInterfaceGuid(), L"");

    // With true as the second argument the flag reaches backup's tree icons, while its map icons
    // keep their default of true.
    root.SetExpandedAtStartup(false, true);
    EXPECT_FALSE(backup->GetTreeIcons()->GetExpandedAtStartup());
    EXPECT_TRUE(backup->GetMapIcons()->GetExpandedAtStartup());

    // Without inheritance a class is its own definition class. With inheritance it is the class
    // named by InheritClassId, found from the root, or null when no class has that Id.
    EXPECT_EQ(GetDefinitionClass(&root, backup), backup);
    backup->SetDefinitionInheritance(true);
    backup->SetInheritClassId(server->GetId());
    EXPECT_EQ(GetDefinitionClass(&root, backup), server);
    backup->SetInheritClassId(L"Class_999");
    EXPECT_EQ(GetDefinitionClass(&root, backup), nullptr);

    // Setting the lock also clears InheritClassId, which was Class_999 just before.
    backup->SetLockedByInheritance(true);
    EXPECT_TRUE(backup->GetLockedByInheritance());
    EXPECT_EQ(backup->GetInheritClassId(), L"");
}

// A map key names its member by Name: a rename of the key member takes the
// key along, whatever the new name; no other rename touches a key.
TEST(XmlClassInfo, RenamingTheKeyMemberTakesTheMapKeyAlong)
{
    struct Case {
        const char* label;
        // Which element of the map class Profile is renamed: "key", "other",
        // "twin" (a second member named Key, after the first in key order),
        // "nested" (a nested class named Key) or "inner" (the key member of
        // a map nested deeper).
        std::string renamed;
        const wchar_t* newName;
        int cardinality;
        const wchar_t* profileKey;
        const wchar_t* innerKey;
    };
    const Case cases[] = {
        {"to a name that begins with the old one", "key", L"KeyName", enCardinality_Map, L"KeyName", L"Key"},
        {"to another name", "key", L"Code", enCardinality_Map, L"Code", L"Key"},
        {"kept for a class that is no map now", "key", L"Code", enCardinality_Array, L"Code", L"Key"},
        {"another member", "other", L"Key2", enCardinality_Map, L"Key", L"Key"},
        {"a second member of the key's name", "twin", L"Twin", enCardinality_Map, L"Key", L"Key"},
        {"a nested class of the key's name", "nested", L"Inner", enCardinality_Map, L"Key", L"Key"},
        {"the key of a map nested deeper", "inner", L"Id", enCardinality_Map, L"Key", L"Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Reset so that each case gets the same Ids.
        ResetElementCounter();
        CXmlClassInfo root;
        auto* profile = static_cast<CXmlClassInfo*>(Append(root, enDataType_Class, L"Profile"));
        profile->GetCardinality()->SetCardinality(c.cardinality);
        // The key is the member named Key. The twin, the nested class and the inner member also
        // carry that name, which checks that none of them is taken for the key or has its rename
        // passed on to it.
        profile->GetCardinality()->SetMapSortKey(L"Key");
        std::map<std::string, CXmlBaseElement*> elements;
        elements["key"] = Append(*profile, enDataType_String, L"Key");
        elements["other"] = Append(*profile, enDataType_Long, L"Other");
        elements["twin"] = Append(*profile, enDataType_String, L"Key");
        auto* nested = static_cast<CXmlClassInfo*>(Append(*profile, enDataType_Class, L"Key"));
        elements["nested"] = nested;
        nested->GetCardinality()->SetCardinality(enCardinality_Map);
        nested->GetCardinality()->SetMapSortKey(L"Key");
        elements["inner"] = Append(*nested, enDataType_String, L"Key");
        // FindMapKeyMember picks the first member named Key, not the twin or the nested class.
        ASSERT_EQ(profile->FindMapKeyMember(), elements["key"]);
        // FindHoldingClass returns an element's direct owner, searched from the root, and null for
        // the root itself.
        EXPECT_EQ(FindHoldingClass(&root, elements["inner"]), nested);
        EXPECT_EQ(FindHoldingClass(&root, profile), &root);
        EXPECT_EQ(FindHoldingClass(&root, &root), nullptr);

        // RenameElement renames the element and, when it is its holder's key member, moves the
        // holder's sort key with it. The array case shows the key moves even when the cardinality
        // is not a map.
        RenameElement(&root, elements[c.renamed], c.newName);
        EXPECT_EQ(elements[c.renamed]->GetName().str(), std::wstring(c.newName));
        EXPECT_EQ(profile->GetCardinality()->GetMapSortKey().str(), std::wstring(c.profileKey));
        EXPECT_EQ(nested->GetCardinality()->GetMapSortKey().str(), std::wstring(c.innerKey));
        // The key still means the member it meant.
        EXPECT_EQ(profile->FindMapKeyMember(), elements["key"]);
    }
}
