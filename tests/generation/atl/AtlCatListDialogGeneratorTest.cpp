#include "generation/atl/AtlCatListDialogGenerator.h"

#include "../cpp/CatListDialogFixture.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "generation/cpp/DialogTestSupport.h"

namespace {

using namespace assembly_test;
using namespace dialog_test;

class AtlCatListDialogGeneratorTest : public CatListDialogFixture {
protected:
    std::unique_ptr<CAtlCatListDialogGenerator> Run(CXmlClassInfo* element)
    {
        return RunGenerator<CAtlCatListDialogGenerator>(element);
    }
};

// The three forms: a single instance showing every cell kind (a read-only
// enumeration among them, and a Long in binary display that no section
// names), an array item, and map items keyed by a String and by a Long.
TEST_F(AtlCatListDialogGeneratorTest, DialogFiles)
{
    AddEveryKind();
    // An array item whose class is nested under the root.
    group_->SetRenderingMode(enRenderingMode_CategoryList);
    Field(Category(group_, L"Main"), AddMember(group_, enDataType_Boolean, L"Active", L"Active"));
    const struct {
        CXmlClassInfo* element;
        const char* header;
        const char* source;
    } cases[] = {
        {settings_, "atl/DemoSettingsDlg.h.txt", "atl/DemoSettingsDlg.cpp.txt"},
        {group_, "atl/DemoGroupDlg.h.txt", "atl/DemoGroupDlg.cpp.txt"},
        // String key: the rename guard in the string handler
        {server_, "atl/DemoServerDlg.h.txt", "atl/DemoServerDlg.cpp.txt"},
        // Long key: the guard in the long handler, the keys as their text
        {port_, nullptr, "atl/DemoPortDlg.cpp.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        auto generator = Run(c.element);
        if (c.header) {
            EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        }
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

TEST_F(AtlCatListDialogGeneratorTest, FilesAreWrittenAndRegisteredInTheAtlRegistries)
{
    auto generator = Run(settings_);
    const zqString header = L"C:\\Out\\Demo\\include\\DemoSettingsDlg.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoSettingsDlg.cpp";
    EXPECT_EQ(ReadText(header), generator->GetHeaderText().str());
    EXPECT_EQ(ReadText(source), generator->GetSourceText().str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles, (GeneratedFileMap{{L"DemoSettingsDlg.h", header}}));
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles, (GeneratedFileMap{{L"DemoSettingsDlg.cpp", source}}));
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
}

} // namespace
