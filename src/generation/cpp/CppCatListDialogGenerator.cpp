/*
 * Fills the header and then the source, each through its own category-list dialog writer, and
 * writes each file only when a class element is bound.
 */
#include "generation/cpp/CppCatListDialogGenerator.h"

#include "generation/CatListDialogWriter.h"

void CCppCatListDialogGenerator::GenerateHeader()
{
    CCatListDialogWriter writer(*this, false, header_, source_);
    writer.WriteHeader();
    // Without a class the writer still runs, but no file is written.
    if (classElement_)
        WriteHeaderFile(writer.Dialog(), header_.Text());
}

void CCppCatListDialogGenerator::GenerateSource()
{
    CCatListDialogWriter writer(*this, false, header_, source_);
    writer.WriteSource();
    if (classElement_)
        WriteSourceFile(writer.Dialog(), source_.Text());
}
