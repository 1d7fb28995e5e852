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

    zqString StoreStatement(const GridColumn& column, const zqString& value) const override
    {
        zqString stored = value;
        if (column.kind == CellKind::ComboBox)
            stored = L"(" + generator_.MakeEnumTypeName(column.member) + L")" + value;
        else if (column.kind == CellKind::Text)
            stored = L"CComBSTR((const TCHAR*)" + value + L")";
        else if (column.kind == CellKind::CheckBox)
            stored = value + L" ? VARIANT_TRUE : VARIANT_FALSE";
        return L"arrayItem->put_" + column.member->GetName() + L"(" + stored + L");";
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
