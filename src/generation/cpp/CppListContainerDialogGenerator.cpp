/*
 * Writes the list dialog that edits one class's container, as a header and a source. isMap_, fixed
 * at construction, picks the map or the array naming. Each step builds the names, empties its
 * emitter and lets CListContainerDialogWriter write the text, which then goes to its file under
 * the dialog's name.
 */
#include "generation/cpp/CppListContainerDialogGenerator.h"

zqString CCppListContainerDialogGenerator::DialogClassName() const
{
    return isMap_ ? MakeMapDialogClassName(nullptr) : MakeArrayDialogClassName(nullptr);
}

ListContainerDialogNames CCppListContainerDialogGenerator::MakeNames() const
{
    return MakeListContainerDialogNames(*this, isMap_, false);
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
