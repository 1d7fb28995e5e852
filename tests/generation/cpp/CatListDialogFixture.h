// The project the category-list dialog tests of both families run on.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/DialogTestSupport.h"
#include "model/CategoryInfo.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <memory>
#include <string>
#include <vector>

namespace assembly_test {

using dialog_test::AddMember;
using dialog_test::MakeStaticEnum;

// Project with prefix Demo:
//   Root > Settings  single instance, two categories showing every cell kind
//        > Group     array > Server  map keyed by the String Name
//                          > Port    map keyed by the Long Number
class CatListDialogFixture : public ScratchDriveTest {
protected:
    CatListDialogFixture()
    {
        // The ATL target spells its dialogs under the same prefix and path.
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
        settings_ = Shown(root_class_, L"Settings", enCardinality_SingleInstance);
        group_ = AddClass(root_class_, L"Group", enCardinality_Array);
        server_ = Shown(group_, L"Server", enCardinality_Map);
        Field(Category(server_, L"Main"), AddMember(server_, enDataType_String, L"Name", L"Name"));
        server_->GetCardinality()->SetMapSortKey(L"Name");
        port_ = Shown(group_, L"Port", enCardinality_Map);
        Field(Category(port_, L"Main"), AddMember(port_, enDataType_Long, L"Number", L"Number"));
        port_->GetCardinality()->SetMapSortKey(L"Number");
    }

    ~CatListDialogFixture() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    CXmlClassInfo* Shown(CXmlClassInfo* parent, const wchar_t* name, int cardinality)
    {
        CXmlClassInfo* c = AddClass(parent, name, cardinality);
        c->SetRenderingMode(enRenderingMode_CategoryList);
        return c;
    }

    static CXmlGuiCategoryInfo* Category(CXmlClassInfo* owner, const wchar_t* caption, const wchar_t* description = L"",
                                         bool sorted = false)
    {
        CXmlGuiCategoryInfoList* list = owner->GetGuiCategoryList();
        CXmlGuiCategoryInfo* category = list->InsertNewCategory(list->GetCategoryCount());
        category->SetCaption(caption);
        category->SetDescription(description);
        category->SetSorted(sorted);
        list->SetClassInfo(owner);
        return category;
    }

    static void Field(CXmlGuiCategoryInfo* category, const CXmlBaseElement* element, const wchar_t* description = L"")
    {
        CXmlGuiCategoryField* field = category->InsertNewField(category->GetFieldCount());
        field->SetMemberId(element ? element->GetId() : zqString(L"Member_missing"));
        field->SetDescription(description);
    }

    // Settings: "General" shows a text, a read-only text, a number, a
    // read-only smart number, a hidden member, a missing Id, a nested class
    // and its member; "Display \"all\"" (sorted) a hexadecimal, a binary, a
    // Double, a check box, an enumeration, a read-only enumeration, a Date.
    void AddEveryKind()
    {
        settings_->GetGuiCategoryList()->SetSorted(true);
        CXmlGuiCategoryInfo* general = Category(settings_, L"General", L"Line one\nline \"two\"");
        Field(general, AddMember(settings_, enDataType_String, L"Title", L"Title \"T\" C:\\ 5%"), L"The 'title'");
        CXmlMemberInfo* host = AddMember(settings_, enDataType_String, L"Host", L"Host");
        host->SetReadOnly(true);
        Field(general, host);
        Field(general, AddMember(settings_, enDataType_Long, L"Count", L"Count"));
        CXmlMemberInfo* size = AddMember(settings_, enDataType_Long, L"Size", L"Size", enLongDisplayMode_Smart);
        size->SetReadOnly(true);
        Field(general, size);
        Field(general, AddMember(settings_, enDataType_String, L"Notes", L"Notes", 0));
        Field(general, nullptr);
        CXmlClassInfo* nested = AddClass(settings_, L"Extra");
        Field(general, nested);
        Field(general, AddMember(nested, enDataType_String, L"Inner", L"Inner"));

        CXmlGuiCategoryInfo* display = Category(settings_, L"Display \"all\"", L"", true);
        CXmlMemberInfo* mask = AddMember(settings_, enDataType_Long, L"Mask", L"Mask", enLongDisplayMode_Hexadecimal);
        mask->GetMemberGui_Long()->SetHexBitCount(16);
        Field(display, mask);
        Field(display, AddMember(settings_, enDataType_Long, L"Bits", L"Bits", enLongDisplayMode_Binary));
        CXmlMemberInfo* ratio = AddMember(settings_, enDataType_Double, L"Ratio", L"Ratio");
        ratio->SetDecimalPlaces(3);
        Field(display, ratio);
        Field(display, AddMember(settings_, enDataType_Boolean, L"Enabled", L"Enabled"));
        CXmlMemberInfo* mode = AddMember(settings_, enDataType_Long, L"Mode", L"Mode");
        MakeStaticEnum(mode);
        Field(display, mode);
        CXmlMemberInfo* level = AddMember(settings_, enDataType_String, L"Level", L"Level");
        MakeStaticEnum(level);
        level->SetReadOnly(true);
        Field(display, level);
        Field(display, AddMember(settings_, enDataType_Date, L"Created", L"Created"));
    }

    std::vector<CXmlClassInfo*> ChainOf(CXmlClassInfo* element) const
    {
        if (element == server_ || element == port_)
            return {root_class_, group_};
        return {root_class_};
    }

    template <typename Generator>
    std::unique_ptr<Generator> RunGenerator(CXmlClassInfo* element)
    {
        auto generator = std::make_unique<Generator>();
        generator->SetClass(element, ChainOf(element));
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    // A map class below Group keyed by the Double Value with the given
    // decimals, shown in its category list; run through generator.
    template <typename Generator>
    std::wstring DoubleKeyedMapSource(const wchar_t* name, int decimals)
    {
        CXmlClassInfo* rate = Shown(group_, name, enCardinality_Map);
        CXmlMemberInfo* value = AddMember(rate, enDataType_Double, L"Value", L"Value");
        value->SetDecimalPlaces(decimals);
        Field(Category(rate, L"Main"), value);
        rate->GetCardinality()->SetMapSortKey(L"Value");
        Generator generator;
        generator.SetClass(rate, {root_class_, group_});
        generator.SetProject(&project_);
        generator.Generate();
        return generator.GetSourceText().str();
    }

    // The OnValueChanged handler of the value type in source, up to its end.
    static std::wstring Handler(const std::wstring& source, const std::wstring& type)
    {
        const size_t begin = source.find(L"::OnValueChanged(const zqString& fieldName, " + type + L" oldValue");
        if (begin == std::wstring::npos)
            return {};
        return source.substr(begin, source.find(L"\r\n}\r\n", begin) - begin);
    }

    // The rename guard of a Double key stands in the handlers its cell calls:
    // a cell without decimals reports whole numbers through the long one, and
    // those beyond a long's range through the double one. Its texts are the
    // keys' exact ones, the old one that of the object's own key (the cell
    // shows it rounded: currentKey, "$o$" standing for the dialog's object),
    // a whole number made a double first.
    template <typename Generator>
    void ExpectDoubleKeyGuardedWhereItsCellReports(const std::wstring& currentKey)
    {
        struct Guarded {
            const wchar_t* handler;
            const wchar_t* newKey;
        };
        const struct {
            const wchar_t* name;
            int decimals;
            std::vector<Guarded> handlers;
        } cases[] = {
            {L"Whole",
             0,
             {{L"long", L"newKey = zqString::FromDouble((double)newValue, 0);"},
              {L"double", L"newKey = zqString::FromDouble(newValue, 0);"}}},
            {L"Rate", 2, {{L"double", L"newKey = zqString::FromDouble(newValue, 2);"}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.decimals);
            const std::wstring source = DoubleKeyedMapSource<Generator>(c.name, c.decimals);
            std::wstring oldKey = L"oldKey = zqString::FromDouble(" + currentKey + FormatZq(L", %d);", c.decimals).str();
            if (const size_t at = oldKey.find(L"$o$"); at != std::wstring::npos) {
                std::wstring object = c.name;
                object[0] = static_cast<wchar_t>(std::towlower(object[0]));
                oldKey.replace(at, 3, object);
            }
            for (const Guarded& guarded : c.handlers) {
                SCOPED_TRACE(CString(guarded.handler).ToUtf8());
                const std::wstring guard = Handler(source, guarded.handler);
                for (const std::wstring& part :
                     {std::wstring(L"if (fieldName == _T(\"Value\"))"), oldKey, std::wstring(guarded.newKey)})
                    EXPECT_NE(guard.find(part), std::wstring::npos)
                        << CString(part).ToUtf8() << "\n" << CString(guard).ToUtf8();
            }
            EXPECT_EQ(dialog_test::Count(source, L"if (fieldName =="), c.handlers.size());
        }
    }

    CXmlClassInfo* settings_ = nullptr;
    CXmlClassInfo* group_ = nullptr;
    CXmlClassInfo* server_ = nullptr;
    CXmlClassInfo* port_ = nullptr;
};

} // namespace assembly_test
