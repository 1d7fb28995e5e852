#include "generation/atl/AtlGridDialogGenerator.h"

#include "generation/GridDialogWriter.h"
#include "generation/atl/AtlComInterface.h"
#include "model/XmlMemberInfo.h"

namespace {

// The element is reached through its COM interface: a member is read with
// get_ into the local <member>Value and written with put_; a static
// enumeration's keys are the enumerators the type library declares.
class CAtlGridDialogWriter : public CGridDialogWriter {
public:
    CAtlGridDialogWriter(const CAtlBaseGenerator& generator, CXmlClassInfo* root, const GridDialogNames& names)
        : CGridDialogWriter(names), generator_(generator), root_(root)
    {
    }

protected:
    zqString ValueOf(const CXmlMemberInfo& member) const override
    {
        return generator_.LowerFirstLetter(member.GetName()) + L"Value";
    }

    zqString EnumeratorOf(const CXmlMemberInfo& member, const CXmlMemberValidation_StaticEnumItem& item) const override
    {
        return generator_.MakeEnumeratorName(&member, &item);
    }

    // The type library declares an enumeration type once, with the items of
    // the first member of that name; the combo box can only offer those.
    const CXmlMemberInfo& EnumItemsOwner(const CXmlMemberInfo& member) const override
    {
        const CXmlMemberInfo* declaring = FindAtlEnumDeclaringMember(generator_, root_, &member);
        return declaring ? *declaring : member;
    }

    zqString LocalValueType(const GridColumn& column) const override
    {
        if (column.kind == CellKind::ComboBox)
            return generator_.MakeEnumTypeName(column.member);
        if (column.kind == CellKind::Text)
            return L"CComBSTR";
        return generator_.MakeComTypeName(column.member->GetDataType());
    }

    std::vector<zqString> StoreStatements(const GridColumn& column, const zqString& value) const override
    {
        const zqString put = L"arrayItem->put_" + column.member->GetName();
        if (column.kind == CellKind::ComboBox)
            return {put + L"((" + generator_.MakeEnumTypeName(column.member) + L")" + value + L");"};
        if (column.kind == CellKind::Text)
            return {put + L"(CComBSTR((const TCHAR*)" + value + L"));"};
        if (column.kind == CellKind::CheckBox) {
            // Any non-zero value is true and shown checked: it is written
            // back only when the box says otherwise, so that a true that is
            // not VARIANT_TRUE stays as it was while it is only viewed.
            const zqString stored = ValueOf(*column.member);
            return {L"arrayItem->get_" + column.member->GetName() + L"(&" + stored + L");",
                    L"if ((" + stored + L" != VARIANT_FALSE) != " + value + L")",
                    L"    " + put + L"(" + value + L" ? VARIANT_TRUE : VARIANT_FALSE);"};
        }
        return {put + L"(" + value + L");"};
    }

private:
    const CAtlBaseGenerator& generator_;
    CXmlClassInfo* root_;
};

} // namespace

void CAtlGridDialogGenerator::Generate()
{
    GenerateHeader();
    GenerateSource();
}

void CAtlGridDialogGenerator::GenerateHeader()
{
    const GridDialogNames names = MakeGridDialogNames(*this, true);
    header_.TakeText();
    CAtlGridDialogWriter(*this, rootClass_, names).WriteHeader(header_);
    WriteHeaderFile(names.dialog, header_.Text());
}

void CAtlGridDialogGenerator::GenerateSource()
{
    const GridDialogNames names = MakeGridDialogNames(*this, true);
    source_.TakeText();
    CAtlGridDialogWriter(*this, rootClass_, names).WriteSource(source_);
    WriteSourceFile(names.dialog, source_.Text());
}
