/*
 * Writes the grid dialog of one class as a header and a source. Each step rebuilds the names with
 * MakeGridDialogNames, empties its emitter with TakeText, lets a CCppGridDialogWriter write the
 * text into it, and passes the text to the file writer under the dialog's name. The writer
 * subclass supplies only the C++ data access: reads through item.Get<member>(), writes through
 * item.Set<member>(), and enumerators qualified by the element class.
 */
#include "generation/cpp/CppGridDialogGenerator.h"

#include "model/MemberValidation.h"
#include "model/XmlMemberInfo.h"

namespace {

// The element is a configuration class of the C++ family: members are read
// through Get<m>() and written through Set<m>(), a static enumeration's keys
// are the class's own enumerators.
class CCppGridDialogWriter : public CGridDialogWriter {
public:
    CCppGridDialogWriter(const CCppBaseGenerator& generator, const GridDialogNames& names)
        : CGridDialogWriter(names), generator_(generator)
    {
    }

protected:
    zqString ValueOf(const CXmlMemberInfo& member) const override { return L"item.Get" + member.GetName() + L"()"; }

    zqString EnumeratorOf(const CXmlMemberInfo& member, const CXmlMemberValidation_StaticEnumItem& item) const override
    {
        return names_.element + L"::" + generator_.MakeEnumeratorName(&member, &item);
    }

    std::vector<zqString> StoreStatements(const GridColumn& column, const zqString& value) const override
    {
        const zqString setter = L"item.Set" + column.member->GetName();
        // A combo box cell's value is cast to the element's enumeration type, as MakeEnumTypeName
        // names it, before Set takes it; every other cell passes the value unchanged.
        if (column.kind == CellKind::ComboBox)
            return {setter + L"((" + names_.element + L"::" + generator_.MakeEnumTypeName(column.member) + L")" +
                    value + L");"};
        return {setter + L"(" + value + L");"};
    }

private:
    const CCppBaseGenerator& generator_;
};

} // namespace

void CCppGridDialogGenerator::GenerateHeader()
{
    const GridDialogNames names = MakeGridDialogNames(*this, false);
    header_.TakeText();
    CCppGridDialogWriter(*this, names).WriteHeader(header_);
    WriteHeaderFile(names.dialog, header_.Text());
}

void CCppGridDialogGenerator::GenerateSource()
{
    const GridDialogNames names = MakeGridDialogNames(*this, false);
    source_.TakeText();
    CCppGridDialogWriter(*this, names).WriteSource(source_);
    WriteSourceFile(names.dialog, source_.Text());
}
