#include "generation/cpp/CppListContainerDialogGenerator.h"

#include "generation/DialogLines.h"
#include "generation/cpp/CppMapKey.h"
#include "model/ClassCardinality.h"
#include "model/ProjectIcons.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

zqString CCppListContainerDialogGenerator::DialogClassName() const
{
    return isMap_ ? MakeMapDialogClassName(nullptr) : MakeArrayDialogClassName(nullptr);
}

ListContainerDialogNames CCppListContainerDialogGenerator::MakeNames() const
{
    ListContainerDialogNames names;
    if (!classElement_)
        return names;
    const zqString suffix = isMap_ ? L"Map" : L"Array";
    const zqString name = classElement_->GetName();
    auto iconId = [this](CXmlTreeIcons* icons) {
        return project_ ? project_->GetProjectIcons()->GetIconId(icons->GetIconExpandedSelected()) : zqString();
    };

    names.isMap = isMap_;
    names.stamp = MakeGeneratedOnStamp();
    names.dialog = DialogClassName();
    names.element = MakeClassName(L"");
    names.container = names.element + suffix;
    names.parameter = LowerFirstLetter(name) + suffix;
    names.mainDialog = MakeMainDialogClassName();
    names.resourceHeader = MakeResourceClassName() + L".h";
    names.guard = MakeIncludeGuard(names.dialog);
    names.title = classElement_->GetContainerCaption();
    names.titleIcon = iconId(isMap_ ? classElement_->GetMapIcons() : classElement_->GetArrayIcons());
    names.itemIcon = iconId(classElement_->GetTreeIcons());
    names.itemCaption = classElement_->GetCaption();
    names.displayToolbar = classElement_->GetCardinality()->GetDisplayToolbar();
    names.insertOperation = MakeInsertItemOperationName(GetElementPathName(nullptr, parents_, true), name, suffix);
    if (isMap_)
        SetMapKeyNames(names);
    return names;
}

void CCppListContainerDialogGenerator::SetMapKeyNames(ListContainerDialogNames& names) const
{
    const CCppMapKey key(*this, classElement_);
    names.hasKey = key.Exists();
    if (!names.hasKey)
        return;
    names.keyIsText = key.IsText();
    names.keyType = key.TypeName();
    names.keyName = key.Name();
    names.keyCaption = key.Caption();
    names.keyOfSelectedRow = key.KeyExpression(L"selectedItems[i]");
    if (key.IsText()) {
        names.keyInputInitValue = L"_T(\"\")";
        names.keyFromInput = {L"newItemKey = inputBox.GetValueString();"};
        return;
    }
    // A number is asked for; the key is the one its text names, and the text
    // is the key's own, so row, node and map agree on every key.
    names.keyRowText = key.TextStatement(L"keyText", L"key");
    names.keyInputInitValue = FormatZq(L"0, %d", key.Decimals());
    names.keyFromInput = {
        key.NumberTextStatement(L"newItemText", L"inputBox.GetValueDouble()"),
        L"newItemKey = " + key.KeyExpression(L"newItemText") + L";",
        key.TextStatement(L"newItemText", L"newItemKey"),
    };
}

void CCppListContainerDialogGenerator::GenerateHeader()
{
    const ListContainerDialogNames names = MakeNames();
    header_.TakeText();
    CListContainerDialogWriter(names).WriteHeader(header_);
    WriteHeaderFile(names.dialog, header_.Text());
}

void CCppListContainerDialogGenerator::GenerateSource()
{
    const ListContainerDialogNames names = MakeNames();
    source_.TakeText();
    CListContainerDialogWriter(names).WriteSource(source_);
    WriteSourceFile(names.dialog, source_.Text());
}
