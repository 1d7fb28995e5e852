/*
 * Tests the class dialog generator on the fixture's point_ class. It compares whole files against
 * expected texts with every item kind, checks exact snippets of the empty form, checks the
 * spelling of a keyword parameter, and checks that the files are written and registered.
 */
#include "generation/cpp/CppClassDialogGenerator.h"

#include "ClassDialogFixture.h"

#include <string>

namespace {

using namespace assembly_test;
using namespace dialog_test;

class CppClassDialogGeneratorTest : public ClassDialogFixture {
protected:
    std::unique_ptr<CCppClassDialogGenerator> Run() { return RunGenerator<CCppClassDialogGenerator>(); }
};

TEST_F(CppClassDialogGeneratorTest, DialogFilesForEveryItemKind)
{
    AddEveryKind();
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoPointClassDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoPointClassDlg.cpp.txt"));
}

// The form of every class today: no items.
TEST_F(CppClassDialogGeneratorTest, EmptyForm)
{
    auto generator = Run();
    const std::wstring header = generator->GetHeaderText().str();
    const std::wstring source = generator->GetSourceText().str();
    // Empty sections run straight into what follows: AFX_DATA closes before Overrides, and the
    // display and store bodies hold no lines.
    EXPECT_EQ(Count(header, L"    //}}AFX_DATA\r\n\r\n// Overrides\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    ModifyStyle(WS_POPUP, WS_CHILD);\r\n\r\n    // display data\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    if (!GetSafeHwnd() || point_ == NULL)\r\n        return;\r\n\r\n}\r\n"), 1u);
    EXPECT_EQ(Count(source, L"        return;\r\n\r\n    RedrawWindow();\r\n}\r\n"), 1u);
}

// A class whose Name lower-cased is a keyword gives SetData's parameter a
// distinct spelling.
TEST_F(CppClassDialogGeneratorTest, KeywordParameterIsSpelledDistinctly)
{
    // Class lowered is the keyword class, so the parameter becomes classObject while the member
    // stays class_.
    point_->SetName(L"Class");
    auto generator = Run();
    EXPECT_EQ(Count(generator->GetHeaderText().str(), L"    virtual void SetData(DemoClass* classObject);\r\n"), 1u);
    EXPECT_EQ(Count(generator->GetSourceText().str(), L"    class_ = classObject;\r\n"), 1u);
}

TEST_F(CppClassDialogGeneratorTest, FilesAreWrittenAndRegistered)
{
    ExpectWrittenAndRegistered(*Run(), L"DemoPointDlg");
}

} // namespace
