#include "generation/cpp/CppGridDialogGenerator.h"

#include "generation/CppKeywords.h"
#include "model/GridInfo.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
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

    zqString StoreStatement(const GridColumn& column, const zqString& value) const override
    {
        const zqString setter = L"item.Set" + column.member->GetName();
        if (column.kind == CellKind::ComboBox)
            return setter + L"((" + names_.element + L"::" + generator_.MakeEnumTypeName(column.member) + L")" + value +
                   L");";
        return setter + L"(" + value + L");";
    }

private:
    const CCppBaseGenerator& generator_;
};

} // namespace

GridDialogNames CCppGridDialogGenerator::MakeNames() const
{
    GridDialogNames names;
    if (!classElement_)
        return names;
    const zqString suffix = MakeCardinalitySuffix(classElement_);
    const zqString object = LowerFirstLetter(classElement_->GetName());
    const CXmlGuiGridInfo* grid = classElement_->GetGuiGridInfo();

    names.stamp = MakeGeneratedOnStamp();
    names.dialog = MakeDialogClassName(nullptr);
    names.element = MakeClassName(L"");
    names.container = names.element + suffix;
    // A class named like a keyword once lower-cased ("Class") must not give
    // the parameter that name.
    names.parameter = IsCppKeyword(object) ? object + L"_" : object;
    names.definitionParameter = object + suffix;
    names.member = object + suffix + L"_";
    names.resourceHeader = MakeResourceClassName() + L".h";
    names.guard = MakeIncludeGuard(names.dialog);
    names.buttonBar = grid->GetButtonBarEnabled();
    names.zeroAligned = grid->GetZeroAlignedCount();
    names.layout = ResolveGridColumns(*classElement_);
    return names;
}

void CCppGridDialogGenerator::GenerateHeader()
{
    const GridDialogNames names = MakeNames();
    header_.TakeText();
    CCppGridDialogWriter(*this, names).WriteHeader(header_);
    WriteHeaderFile(names.dialog, header_.Text());
}

void CCppGridDialogGenerator::GenerateSource()
{
    const GridDialogNames names = MakeNames();
    source_.TakeText();
    CCppGridDialogWriter(*this, names).WriteSource(source_);
    WriteSourceFile(names.dialog, source_.Text());
}
