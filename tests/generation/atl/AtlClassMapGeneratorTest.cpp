/*
 * Tests the ATL map generator against one scratch project whose Person map, keyed by Name, sits
 * inside Zone. The fixture sets the ATL prefix and output folder and builds the model. It clears
 * the static ATL file registries on construction and destruction, so no test sees another's
 * entries. Run feeds one class with its enclosing chain and the project to a fresh generator and
 * generates. The tests compare whole files against expected texts, check single lines for number
 * keys, check that a missing key member removes the map's methods, and check how the element
 * parameter is spelled.
 */
#include "generation/atl/AtlClassMapGenerator.h"

#include "generation/cpp/AssemblyTestSupport.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace assembly_test;

// AppendToDOMDocument's body up to its closing lines.
const wchar_t* const WriterWithContainer = LR"(
    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

    for (it = personMap_.begin(); it != personMap_.end(); it++)
        it->second->AppendToDOMDocument(xmlDoc, newElement);

    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();
)";
// Without a container node, a call that has a parent appends each entry straight to parentElement.
// Only a top-level call, with parentElement NULL, creates its own element, attaches it to the
// document and returns early.
const wchar_t* const WriterWithoutContainer = LR"(
    if (parentElement == NULL) {
        hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
        if (FAILED(hr))
            return false;
        for (it = personMap_.begin(); it != personMap_.end(); it++)
            it->second->AppendToDOMDocument(xmlDoc, newElement);
        hr = xmlDoc->appendChild(newElement, NULL);
        newElement->Release();
        return true;
    }

    for (it = personMap_.begin(); it != personMap_.end(); it++)
        it->second->AppendToDOMDocument(xmlDoc, parentElement);
)";

// An empty part is found at position 0, so it counts as contained in any text.
bool Contains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

// The ATL target of the scratch project, prefix Demo under C:\Out:
//   Root > Zone > Person (map keyed by Name): Age (long), Name (string),
//          Score (double, 2 decimals)
//   Root > Address (class), Root > Contact (class)
class AtlClassMapGeneratorTest : public ScratchDriveTest {
protected:
    // The model is built after the registries are cleared. The sort key is set after the three
    // Person members exist, so it names a direct member.
    AtlClassMapGeneratorTest()
    {
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();

        // Contact gets no members; it serves only as the definition that Backup inherits in the
        // first test.
        zone_ = AddClass(root_class_, L"Zone");
        person_ = AddClass(zone_, L"Person", enCardinality_Map);
        AddMember(person_, enDataType_Long, L"Age");
        AddMember(person_, enDataType_String, L"Name");
        AddMember(person_, enDataType_Double, L"Score")->SetDecimalPlaces(2);
        person_->GetCardinality()->SetMapSortKey(L"Name");
        address_ = AddClass(root_class_, L"Address");
        AddClass(root_class_, L"Contact");
    }
    // Clearing again keeps this suite's generated files out of the static registries that later
    // tests read.
    ~AtlClassMapGeneratorTest() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    // The element kind comes from the data type; a failed attach is only recorded by EXPECT_TRUE,
    // and the member is returned either way.
    CXmlMemberInfo* AddMember(CXmlClassInfo* parent, int dataType, const wchar_t* name)
    {
        auto* member = static_cast<CXmlMemberInfo*>(CreateProjectElement(dataType));
        member->SetName(name);
        EXPECT_TRUE(parent->AttachElement(member));
        return member;
    }

    // The enclosing chain is always the root and Zone, whatever class is passed.
    std::unique_ptr<CAtlClassMapGenerator> Run(CXmlClassInfo* element)
    {
        auto generator = std::make_unique<CAtlClassMapGenerator>();
        generator->SetClass(element, {root_class_, zone_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* zone_ = nullptr;
    CXmlClassInfo* person_ = nullptr;
    CXmlClassInfo* address_ = nullptr;
};

// Header and source are compared in full; only the source varies, through its %Includes% and
// %Writer% marks.
TEST_F(AtlClassMapGeneratorTest, FilesByNestedClassesWithAndWithoutContainerNode)
{
    // Added one after the other: none, then a nested class, then one that
    // takes Contact's definition.
    const struct {
        const char* name;
        const wchar_t* nested;
        const wchar_t* includes;
    } steps[] = {
        {"no nested class", nullptr, L""},
        {"nested class", L"Address", L"#include \"DemoAddress.h\"\n"},
        {"inherited definition", L"Backup", L"#include \"DemoAddress.h\"\n#include \"DemoContact.h\"\n"},
    };
    // The steps build on each other: a class attached in one step stays attached, so the last step
    // has both Address and Backup. Its includes list DemoAddress.h for Address and DemoContact.h
    // for Backup, whose definition is Contact's.
    for (const auto& step : steps) {
        if (step.nested) {
            CXmlClassInfo* nested = AddClass(person_, step.nested);
            if (zqString(step.nested) == L"Backup") {
                nested->SetDefinitionInheritance(true);
                nested->SetInheritClassId(root_class_->FindElementByName(L"Contact", 0, false)->GetId());
            }
        }
        // Every step is generated twice, once with and once without the container node, against
        // the same expected header.
        for (bool useContainerNode : {true, false}) {
            SCOPED_TRACE(std::string(step.name) + (useContainerNode ? ", container node" : ", no container node"));
            person_->GetCardinality()->SetUseContainerNode(useContainerNode);
            auto generator = Run(person_);
            EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("atl/DemoPersonMap.h.txt"));
            EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()),
                      Expected("atl/DemoPersonMap.cpp.txt",
                               {{L"%Includes%", step.includes},
                                {L"%Writer%", useContainerNode ? WriterWithContainer : WriterWithoutContainer}}));

            // Written as generated, registered in the ATL registries only.
            EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\include\\DemoPersonMap.h")),
                      WithoutStamp(generator->GetHeaderText().str()));
            EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\src\\DemoPersonMap.cpp")),
                      WithoutStamp(generator->GetSourceText().str()));
            // The registries map a file name to its path: generation path, then the prefix folder,
            // then include or src.
            EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"DemoPersonMap.h"],
                      L"C:\\Out\\Demo\\include\\DemoPersonMap.h");
            EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"DemoPersonMap.cpp"],
                      L"C:\\Out\\Demo\\src\\DemoPersonMap.cpp");
            // Only the C++ header registry is checked for staying empty.
            EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
        }
    }
}

// A number key keys the map by its own type, so entries sort numerically;
// at the interface it is the key rule's text, made back into the number
// where it enters. The key the copy reads from its element keeps every
// decimal. NaN, which would stand for any entry, is refused as a Double key
// by Insert and ReplaceKey.
TEST_F(AtlClassMapGeneratorTest, NumberKeysAreFiledByTheirOwnTypeAndCrossTheInterfaceAsText)
{
    // fromText turns the BSTR key into the key's own type, and toText turns the map key back into
    // text: Score keeps its 2 decimals. A long cannot be NaN, so Age's insertGuard is empty and
    // its replaceGuard holds only the lines around the check.
    const struct {
        const wchar_t* key;
        const wchar_t* type;
        const wchar_t* fromText;
        const wchar_t* toText;
        const wchar_t* insertGuard;
        const wchar_t* replaceGuard;
        // Delete and FindItem refuse a NaN key as well.
        bool refusesNaN;
    } cases[] = {
        {L"Age", L"long", L"zqString(W2T(key)).ToLong()", L"tmpKey.Format(_T(\"%ld\"), it_->first);", L"",
         L"    CComObject<DemoPerson>* tmp;\r\n\r\n    // check if new key", false},
        {L"Score", L"double", L"zqString(W2T(key)).ToDouble()", L"tmpKey = zqString::FromDouble(it_->first, 2);",
         L"    if (_isnan(key)) {\r\n        newItem->Release();\r\n        return E_INVALIDARG;\r\n    }\r\n\r\n",
         L"    CComObject<DemoPerson>* tmp;\r\n\r\n"
         L"    if (_isnan(zqString(W2T(newKey)).ToDouble()))\r\n"
         L"        return E_INVALIDARG;\r\n\r\n    // check if new key", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.key).ToUtf8());
        // Each case replaces the Name sort key set in the constructor on the same Person class.
        person_->GetCardinality()->SetMapSortKey(c.key);
        auto generator = Run(person_);
        const std::wstring header = generator->GetHeaderText().str();
        const std::wstring source = generator->GetSourceText().str();
        const std::wstring type = c.type;
        const std::wstring from = c.fromText;
        const std::wstring key = c.key;
        EXPECT_TRUE(Contains(header, L"    map<" + type + L", CComObject<DemoPerson>* > personMap_;\r\n"));
        // The interface keeps BSTR keys.
        EXPECT_TRUE(Contains(header, L"STDMETHOD(GetPair)(/*[out]*/BSTR* key, /*[out]*/ IDemoPerson** person,"));
        EXPECT_TRUE(Contains(header, L"STDMETHOD(FindItem)(/*[in]*/BSTR key, /*[out]*/ IDemoPerson** person);"));
        EXPECT_TRUE(Contains(header, L"STDMETHOD(Delete)(/*[in]*/BSTR key);"));
        // Each line must appear somewhere in the source, not in this order.
        for (const std::wstring& line : std::vector<std::wstring>{
                 L"STDMETHODIMP DemoPersonMap::Delete(BSTR key)\r\n",
                 L"    it = personMap_.find(" + from + L");\r\n",
                 // the entry found is the one erased
                 L"    personMap_.erase(it);\r\n",
                 L"        " + std::wstring(c.toText) + L"\r\n        *key = tmpKey.AllocSysString();\r\n",
                 // Insert and BuildFromXml file the element's own key.
                 L"    " + type + L" key;\r\n    HRESULT hRes = 0;\r\n",
                 L"    newItem->get_" + key + L"(&key);\r\n" + c.insertGuard +
                     L"    CComObject<DemoPerson>*& entry = personMap_[key];\r\n",
                 c.replaceGuard,
                 L"            newItem->get_" + key + L"(&key);\r\n"
                 L"            CComObject<DemoPerson>*& entry = personMap_[key];\r\n",
                 // Copy reads the key from the copy.
                 L"    CComBSTR key;\r\n    " + type + L" keyValue;\r\n",
                 L"        tmp->get_" + key + L"(&keyValue);\r\n"
                 L"        CComObject<DemoPerson>*& entry = personMap_[keyValue];\r\n",
                 // ReplaceKey sets the key property in its own type.
                 L"    it = personMap_.find(zqString(W2T(currentKey))" + from.substr(from.rfind(L'.')) + L");\r\n",
                 L"    tmp->put_" + key + L"(zqString(W2T(newKey))" + from.substr(from.rfind(L'.')) + L");\r\n",
             }) {
            // The ReplaceKey lines reuse only the converter's tail. For
            // "zqString(W2T(key)).ToLong()", rfind('.') gives ".ToLong()", which is appended to
            // the currentKey and newKey conversions.
            EXPECT_TRUE(Contains(source, line)) << CString(line.c_str()).ToUtf8();
        }
        // For Age this is "    if (_isnan(zqString(W2T(key)).ToLong()))", which must not appear,
        // since refusesNaN is false.
        const std::wstring keyIsNaN = L"    if (_isnan(" + from + L"))";
        // Delete's check sits between the iterator declaration and the find, returning
        // E_INVALIDARG without touching the map.
        EXPECT_EQ(Contains(source, L"    map<" + type + L", CComObject<DemoPerson>* >::iterator it;\r\n\r\n" + keyIsNaN +
                                       L"\r\n        return E_INVALIDARG;\r\n\r\n    it = personMap_.find(" + from + L");\r\n"),
                  c.refusesNaN);
        // FindItem's check is a braced block that also sets the out parameter to NULL before
        // failing.
        EXPECT_EQ(Contains(source, keyIsNaN + L" {\r\n        *item = NULL;\r\n        return E_INVALIDARG;\r\n    }\r\n"),
                  c.refusesNaN);
        // No map lookup may index by the raw converted text, and no entry may follow an emptied
        // key.
        EXPECT_FALSE(Contains(source, L"W2T(key)]"));
        EXPECT_FALSE(Contains(source, L"key.Empty();\r\n            newItem"));
    }
}

// Only a direct member is the key: a nested class of the key's name is not,
// and without a key member nothing that needs one is written.
TEST_F(AtlClassMapGeneratorTest, OnlyADirectMemberIsTheKey)
{
    // Nick is a nested class, not a member; Street belongs to Address, not Person; Gone names
    // nothing; the empty key names nothing either.
    AddClass(person_, L"Nick");
    AddMember(address_, enDataType_String, L"Street");
    for (const wchar_t* sortKey : {L"", L"Nick", L"Street", L"Gone"}) {
        SCOPED_TRACE(CString(sortKey).ToUtf8());
        person_->GetCardinality()->SetMapSortKey(sortKey);
        auto generator = Run(person_);
        const std::wstring header = generator->GetHeaderText().str();
        const std::wstring source = generator->GetSourceText().str();
        EXPECT_FALSE(Contains(header, L"STDMETHOD"));
        EXPECT_FALSE(Contains(header, L"map<"));
        EXPECT_FALSE(Contains(source, L"STDMETHODIMP"));
        EXPECT_FALSE(Contains(source, L"map<"));
        EXPECT_FALSE(Contains(source, L"newItem->get_"));
        // Even without a key, the destructor and BuildFromXml are still written.
        EXPECT_TRUE(Contains(source, L"bool DemoPersonMap::BuildFromXml(IXMLDOMNode* node)\r\n"));
        EXPECT_TRUE(Contains(source, L"DemoPersonMap::~DemoPersonMap()\r\n"));
    }
}

// The element parameters take the class's name with its first letter
// lowered, unless that is a keyword or a name the methods use.
TEST_F(AtlClassMapGeneratorTest, ElementParameterIsSpelledDistinctlyWhereItWouldClash)
{
    // Server just lowers its first letter. Key and Retval would meet names the methods already
    // use, and delete is a C++ keyword, so these get "Value" appended.
    const struct {
        const wchar_t* className;
        const wchar_t* parameter;
    } cases[] = {
        {L"Server", L"server"},
        {L"Key", L"keyValue"},
        {L"Retval", L"retvalValue"},
        {L"Delete", L"deleteValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.className).ToUtf8());
        // Each class stays under the root for the later cases; their names differ, so they never
        // collide.
        CXmlClassInfo* element = AddClass(root_class_, c.className, enCardinality_Map);
        AddMember(element, enDataType_String, L"Name");
        element->GetCardinality()->SetMapSortKey(L"Name");
        const std::wstring header = Run(element)->GetHeaderText().str();
        // The first match is a parameter that ends a declaration, the second an out
        // pointer-to-pointer just before a retval parameter.
        EXPECT_TRUE(Contains(header, L"* " + std::wstring(c.parameter) + L");\r\n"));
        EXPECT_TRUE(Contains(header, L"** " + std::wstring(c.parameter) + L", /*[out, retval]*/"));
    }
}

} // namespace
