/*
 * Checks the C++ array and map container generators against stored expected text files, using a
 * demo project built once per test in the fixture. Each test sets cardinality options, such as the
 * container node flag or the map sort key, on the Point or Server class and runs a generator
 * through Run. It strips the stamp from the generated header and source and compares each with an
 * expected file. Before the comparison, placeholders and writer bodies in that file are swapped
 * for the case's own text. The last test also checks the written files on the scratch drive and
 * the static registries of generated header and source files.
 */
#include "generation/cpp/CppClassArrayGenerator.h"
#include "generation/cpp/CppClassMapGenerator.h"

#include "generation/cpp/AssemblyTestSupport.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace assembly_test;

// The writer bodies with the container's element.
const wchar_t* const ArrayWriterWithContainer = LR"(    HRESULT hr;
    IXMLDOMElement* newElement;

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

    for (int i = 0; i < pointArray_.size(); i++) {
        pointArray_[i].AppendToDOMDocument(xmlDoc, newElement);
    }

    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();
)";
// Saved on its own (no parent element), an array or map without container
// node still writes its items into its own element: the document takes one.
const wchar_t* const ArrayWriterWithoutContainer = LR"(    HRESULT hr;
    IXMLDOMElement* newElement;

    if (parentElement == NULL) {
        hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
        if (FAILED(hr))
            return false;
        for (int i = 0; i < pointArray_.size(); i++)
            pointArray_[i].AppendToDOMDocument(xmlDoc, newElement);
        hr = xmlDoc->appendChild(newElement, NULL);
        newElement->Release();
        return true;
    }

    for (int i = 0; i < pointArray_.size(); i++)
        pointArray_[i].AppendToDOMDocument(xmlDoc, parentElement);
)";
// Map writer body with container node; %KeyType% is left as a placeholder and is filled from the
// case's key type, so one body serves the string, long, double and bool keys.
const wchar_t* const MapWriterWithContainer = LR"(    map<%KeyType%, DemoServer>::iterator it;
    IXMLDOMElement* newElement;
    HRESULT hr;

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

    for (it = serverMap_.begin(); it != serverMap_.end(); it++)
        it->second.AppendToDOMDocument(xmlDoc, newElement);

    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();
)";
// Map writer body without container node, with the same %KeyType% placeholder as the body above.
const wchar_t* const MapWriterWithoutContainer = LR"(    map<%KeyType%, DemoServer>::iterator it;
    IXMLDOMElement* newElement;
    HRESULT hr;

    if (parentElement == NULL) {
        hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
        if (FAILED(hr))
            return false;
        for (it = serverMap_.begin(); it != serverMap_.end(); it++)
            it->second.AppendToDOMDocument(xmlDoc, newElement);
        hr = xmlDoc->appendChild(newElement, NULL);
        newElement->Release();
        return true;
    }

    for (it = serverMap_.begin(); it != serverMap_.end(); it++)
        it->second.AppendToDOMDocument(xmlDoc, parentElement);
)";
// A keyless map keeps no items, so its writer has no loop over serverMap_ and only creates and
// attaches the empty element.
const wchar_t* const KeylessMapWriterWithContainer = LR"(    IXMLDOMElement* newElement;
    HRESULT hr;

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();
)";
// Without a container node, a keyless map has nothing to write, so the whole writer body is
// expected to be empty.
const wchar_t* const KeylessMapWriterWithoutContainer = LR"()";

// Project with prefix Demo:
//   Root > Point (array): Color (class), Lost (inherits a class that does not
//          exist), Tags (array class), X (long)
//   Root > Server (map): Active (bool), Backup (inherits Color), Host
//          (string), Id (long), Limits (class) > Depth (long), Ratio (double)
class CppContainerGeneratorTest : public ScratchDriveTest {
protected:
    // Builds the Point and Server trees on the scratch project; every test reads point_ and
    // server_ as built here.
    CppContainerGeneratorTest()
    {
        point_ = AddClass(root_class_, L"Point", enCardinality_Array);
        CXmlClassInfo* color = AddClass(point_, L"Color");
        CXmlClassInfo* lost = AddClass(point_, L"Lost");
        lost->SetDefinitionInheritance(true);
        // The id names no class in the project, so Point holds an inherited class with an
        // unresolvable base.
        lost->SetInheritClassId(L"Class_9999");
        AddClass(point_, L"Tags", enCardinality_Array);
        AddMember(point_, enDataType_Long, L"X");

        server_ = AddClass(root_class_, L"Server", enCardinality_Map);
        AddMember(server_, enDataType_Boolean, L"Active");
        CXmlClassInfo* backup = AddClass(server_, L"Backup");
        backup->SetDefinitionInheritance(true);
        // Backup inherits by Color's id, so Color must already exist when this runs.
        backup->SetInheritClassId(color->GetId());
        AddMember(server_, enDataType_String, L"Host");
        AddMember(server_, enDataType_Long, L"Id");
        // Depth sits one level down, inside Limits, so the keyless test can name a member that is
        // not a direct member of Server.
        AddMember(AddClass(server_, L"Limits"), enDataType_Long, L"Depth");
        AddMember(server_, enDataType_Double, L"Ratio");
    }

    // Creates an element of the given data type, names it and attaches it to parent; a refused
    // attach is recorded as a test failure without stopping the test.
    void AddMember(CXmlClassInfo* parent, int dataType, const wchar_t* name)
    {
        CXmlBaseElement* member = CreateProjectElement(dataType);
        member->SetName(name);
        EXPECT_TRUE(parent->AttachElement(member));
    }

    // Sets the container node flag on the element's cardinality before Generate, because the
    // generator reads it while generating. It then returns the generator so the caller can read
    // the header and source text.
    template <typename Generator>
    std::unique_ptr<Generator> Run(CXmlClassInfo* element, bool useContainerNode)
    {
        // The flag stays on the shared model after Run returns, and the next call overwrites it.
        element->GetCardinality()->SetUseContainerNode(useContainerNode);
        auto generator = std::make_unique<Generator>();
        generator->SetClass(element, {root_class_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* point_ = nullptr;
    CXmlClassInfo* server_ = nullptr;
};

TEST_F(CppContainerGeneratorTest, ArrayFilesWithAndWithoutContainerNode)
{
    const struct {
        bool useContainerNode;
        const wchar_t* writer;
    } cases[] = {
        {true, ArrayWriterWithContainer},
        {false, ArrayWriterWithoutContainer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useContainerNode ? "with container node" : "without container node");
        auto generator = Run<CCppClassArrayGenerator>(point_, c.useContainerNode);
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoPointArray.h.txt"));
        // The expected file holds the with-container body, which is replaced by the case's writer;
        // in the true case it is replaced by itself, so the file is compared unchanged.
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()),
                  Expected("DemoPointArray.cpp.txt", {{ArrayWriterWithContainer, c.writer}}));
    }
}

TEST_F(CppContainerGeneratorTest, MapFilesByKeyTypeWithAndWithoutContainerNode)
{
    const struct {
        const wchar_t* sortKey;
        bool useContainerNode;
        const wchar_t* keyType;
        const wchar_t* keyParam;
        // ReplaceKey's texts as keys.
        const wchar_t* newKey;
        const wchar_t* currentKey;
        // A Double key refuses NaN, which would stand for any entry.
        const wchar_t* insertGuard = L"";
        const wchar_t* replaceGuard = L"";
        const wchar_t* deleteGuard = L"";
        const wchar_t* findGuard = L"";
    } cases[] = {
        {L"Host", true, L"zqString", L"const zqString& key", L"newKey", L"currentKey"},
        {L"Host", false, L"zqString", L"const zqString& key", L"newKey", L"currentKey"},
        {L"Id", true, L"long", L"long key", L"newKey.ToLong()", L"currentKey.ToLong()"},
        {L"Id", false, L"long", L"long key", L"newKey.ToLong()", L"currentKey.ToLong()"},
        {L"Ratio", true, L"double", L"double key", L"newKey.ToDouble()", L"currentKey.ToDouble()",
         L"    if (_isnan(server.GetRatio()))\n        return;\n\n",
         L"    if (_isnan(newKey.ToDouble()))\n        return;\n\n",
         L"    if (_isnan(key))\n        return;\n\n",
         L"    if (_isnan(key)) {\n        *server = NULL;\n        return false;\n    }\n\n"},
        {L"Active", true, L"bool", L"bool key", L"(newKey.ToLong() != 0)", L"(currentKey.ToLong() != 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << CString(c.sortKey).ToUtf8() << (c.useContainerNode ? " with" : " without")
                                        << " container node");
        // The sort key must be set before Run, because Generate reads it to choose the key member
        // and its type.
        server_->GetCardinality()->SetMapSortKey(c.sortKey);
        auto generator = Run<CCppClassMapGenerator>(server_, c.useContainerNode);
        // Each pair maps a placeholder or writer body in the expected file to this case's text.
        // For the Id case, %KeyType% becomes long, %KeyParam% becomes "long key" and %NewKey%
        // becomes "newKey.ToLong()". The writer pair is listed before the %KeyType% pair, whose
        // placeholder that writer body contains.
        const std::vector<std::pair<std::wstring, std::wstring>> key = {
            {MapWriterWithContainer, c.useContainerNode ? MapWriterWithContainer : MapWriterWithoutContainer},
            {L"%KeyType%", c.keyType},
            {L"%KeyParam%", c.keyParam},
            {L"%KeyName%", c.sortKey},
            {L"%NewKey%", c.newKey},
            {L"%CurrentKey%", c.currentKey},
            {L"%InsertGuard%", c.insertGuard},
            {L"%ReplaceGuard%", c.replaceGuard},
            {L"%DeleteGuard%", c.deleteGuard},
            {L"%FindGuard%", c.findGuard},
        };
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoServerMap.h.txt", key));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoServerMap.cpp.txt", key));
    }
}

// A sort key that names no direct member: nothing that needs the key member
// is written, and the items are read but not kept.
TEST_F(CppContainerGeneratorTest, MapWithoutKeyMemberWritesNothingThatNeedsIt)
{
    const struct {
        const wchar_t* sortKey;
        bool useContainerNode;
    } cases[] = {
        {L"", true},
        {L"Nope", true},
        {L"host", true},  // names match case and all
        {L"Depth", true}, // a member of a nested class
        {L"Nope", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key '" << CString(c.sortKey).ToUtf8() << "'");
        // Each key in the cases fails to match a direct member of Server exactly, so the generator
        // takes the keyless path every time.
        server_->GetCardinality()->SetMapSortKey(c.sortKey);
        auto generator = Run<CCppClassMapGenerator>(server_, c.useContainerNode);
        // The header expected here is the same for all five keys, including the empty one.
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoServerMap.keyless.h.txt"));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()),
                  Expected("DemoServerMap.keyless.cpp.txt",
                           {{KeylessMapWriterWithContainer, c.useContainerNode ? KeylessMapWriterWithContainer
                                                                                : KeylessMapWriterWithoutContainer}}));
    }
}

// Both files land in the project folder's include and src folders under the
// container's name and are registered by file name; a second run of an
// unchanged model leaves them untouched and registers them again.
TEST_F(CppContainerGeneratorTest, WritesAndRegistersBothFiles)
{
    // Host names a direct string member, so the map generator takes the keyed path for this test.
    server_->GetCardinality()->SetMapSortKey(L"Host");
    const struct {
        const char* generator;
        CXmlClassInfo* element;
        const wchar_t* name;
    } cases[] = {
        {"array", point_, L"DemoPointArray"},
        {"map", server_, L"DemoServerMap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generator);
        // Run is a template, so the lambda picks the array or map generator by element and returns
        // it as the common base so both cases share one loop.
        auto run = [&] {
            std::unique_ptr<CCppContainerGenerator> generator;
            if (c.element == point_)
                generator = Run<CCppClassArrayGenerator>(c.element, true);
            else
                generator = Run<CCppClassMapGenerator>(c.element, true);
            return generator;
        };
        // Headers are expected under include and sources under src, both in the project's folder
        // under C:\Out\Demo.
        const zqString header = zqString(L"C:\\Out\\Demo\\include\\") + c.name + L".h";
        const zqString source = zqString(L"C:\\Out\\Demo\\src\\") + c.name + L".cpp";

        auto first = run();
        // The file content is compared with the unstripped text, so the stamp written to disk must
        // match the generator's output exactly.
        EXPECT_EQ(ReadText(header), first->GetHeaderText().str());
        EXPECT_EQ(ReadText(source), first->GetSourceText().str());

        // Backdating both files by an hour means any rewrite by the second run would move their
        // write time forward and fail the checks below.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(Disk(header), past);
        fs::last_write_time(Disk(source), past);
        // Clearing the static registries ensures the entries checked below come from the second
        // run only.
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
        run();
        // An unchanged write time shows the second run left the file alone, because the model did
        // not change.
        EXPECT_EQ(fs::last_write_time(Disk(header)), past);
        EXPECT_EQ(fs::last_write_time(Disk(source)), past);
        // The registries are keyed by bare file name and hold the full path the file was written
        // to.
        EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[zqString(c.name) + L".h"], header);
        EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles[zqString(c.name) + L".cpp"], source);
    }
}

} // namespace
