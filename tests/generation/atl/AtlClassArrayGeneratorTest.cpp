/*
 * Generates the ATL array-collection class for Point and checks its header and source text against
 * expected files, the files written under C:\Out\Demo, and the entries in the ATL file registries.
 * The fixture builds Root > Zone > Point, an array whose items hold an inheriting class, a plain
 * class, a nested array class and a Long, and sets the ATL prefix and output path. Run hands a
 * class to a fresh generator, with Root and Zone as its chain of owners, and generates at once.
 * The registries are static and shared, so the fixture clears them both on setup and on teardown.
 */
#include "generation/atl/AtlClassArrayGenerator.h"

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
const wchar_t* const WriterWithContainer = LR"(    IXMLDOMElement* newElement;
    HRESULT hr;

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

    for (int i = 0; i < pointArray_.size(); i++)
        pointArray_[i]->AppendToDOMDocument(xmlDoc, newElement);

    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();
)";
// Saved on its own, the array has no parent element: a document takes one
// element, so the items go into the array's element.
const wchar_t* const WriterWithoutContainer = LR"(    IXMLDOMElement* newElement;
    HRESULT hr;

    if (parentElement == NULL) {
        hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
        if (FAILED(hr))
            return false;
        for (int i = 0; i < pointArray_.size(); i++)
            pointArray_[i]->AppendToDOMDocument(xmlDoc, newElement);
        hr = xmlDoc->appendChild(newElement, NULL);
        newElement->Release();
        return true;
    }

    for (int i = 0; i < pointArray_.size(); i++)
        pointArray_[i]->AppendToDOMDocument(xmlDoc, parentElement);
)";

// The ATL target of the scratch project, prefix Demo under C:\Out:
//   Root > Zone > Point (array): Backup (inherits Color), Color (class),
//          Tags (array class), X (long)
class AtlClassArrayGeneratorTest : public ScratchDriveTest {
protected:
    AtlClassArrayGeneratorTest()
    {
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        // Entries left by earlier tests would otherwise show up in this test's registry checks.
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();

        zone_ = AddClass(root_class_, L"Zone");
        point_ = AddClass(zone_, L"Point", enCardinality_Array);
        CXmlClassInfo* backup = AddClass(point_, L"Backup");
        CXmlClassInfo* color = AddClass(point_, L"Color");
        backup->SetDefinitionInheritance(true);
        // Backup takes Color's definition by its id, so the array's items include a class with an
        // inherited definition.
        backup->SetInheritClassId(color->GetId());
        AddClass(point_, L"Tags", enCardinality_Array);
        CXmlBaseElement* x = CreateProjectElement(enDataType_Long);
        x->SetName(L"X");
        // AttachElement reports success; if it fails, X is missing from Point and every expected
        // text differs.
        EXPECT_TRUE(point_->AttachElement(x));
    }
    ~AtlClassArrayGeneratorTest() override
    {
        // Clears the registries again so that this fixture's entries do not reach later tests.
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    std::unique_ptr<CAtlClassArrayGenerator> Run(CXmlClassInfo* element)
    {
        auto generator = std::make_unique<CAtlClassArrayGenerator>();
        // Every run gets Root and Zone as its owners, even for the classes the second test adds
        // directly under Root.
        generator->SetClass(element, {root_class_, zone_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* zone_ = nullptr;
    CXmlClassInfo* point_ = nullptr;
};

TEST_F(AtlClassArrayGeneratorTest, FilesWithAndWithoutContainerNode)
{
    for (bool useContainerNode : {true, false}) {
        SCOPED_TRACE(useContainerNode ? "with container node" : "without container node");
        // Only the XML writer depends on this flag: one header file serves both passes, and the
        // source file differs only at %Writer%.
        point_->GetCardinality()->SetUseContainerNode(useContainerNode);
        auto generator = Run(point_);
        const std::wstring writer = useContainerNode ? WriterWithContainer : WriterWithoutContainer;
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("atl/DemoPointArray.h.txt"));
        // The %Writer% placeholder in the expected source is replaced by the writer body matching
        // the current flag.
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()),
                  Expected("atl/DemoPointArray.cpp.txt", {{L"%Writer%", writer}}));

        // Written as generated, registered in the ATL registries only.
        EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\include\\DemoPointArray.h")),
                  WithoutStamp(generator->GetHeaderText().str()));
        EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\src\\DemoPointArray.cpp")),
                  WithoutStamp(generator->GetSourceText().str()));
        EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"DemoPointArray.h"], L"C:\\Out\\Demo\\include\\DemoPointArray.h");
        EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"DemoPointArray.cpp"], L"C:\\Out\\Demo\\src\\DemoPointArray.cpp");
        // An ATL run must leave the C++ generator's registry empty.
        EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
    }
}

// The item parameter of Insert and Append takes the class's name with its
// first letter lowered, unless that is a keyword or a name the functions use.
TEST_F(AtlClassArrayGeneratorTest, ItemParameterIsSpelledDistinctlyWhereItWouldClash)
{
    const struct {
        const wchar_t* className;
        const wchar_t* insertHead;
    } cases[] = {
        {L"Server", L"STDMETHODIMP DemoServerArray::Insert(long index, IDemoServer* server)"},
        {L"Index", L"STDMETHODIMP DemoIndexArray::Insert(long index, IDemoIndex* indexValue)"},
        {L"NewItem", L"STDMETHODIMP DemoNewItemArray::Insert(long index, IDemoNewItem* newItemValue)"},
        {L"Delete", L"STDMETHODIMP DemoDeleteArray::Insert(long index, IDemoDelete* deleteValue)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.className).ToUtf8());
        // Each case adds another array class under Root, so the classes build up within one
        // project.
        CXmlClassInfo* element = AddClass(root_class_, c.className, enCardinality_Array);
        const std::wstring source = Run(element)->GetSourceText().str();
        EXPECT_NE(source.find(c.insertHead), std::wstring::npos);
        // Takes the text after the last space, including the closing parenthesis: for "IDemoIndex*
        // indexValue)" this gives "indexValue)". The Copy search below then matches
        // "newItem->Copy(indexValue);".
        const std::wstring parameter = std::wstring(c.insertHead).substr(std::wstring(c.insertHead).rfind(L' ') + 1);
        EXPECT_NE(source.find(L"newItem->Copy(" + parameter + L";"), std::wstring::npos);
    }
}

} // namespace
