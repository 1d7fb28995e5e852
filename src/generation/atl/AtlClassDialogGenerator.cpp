/*
 * Writes a class's COM-form custom dialog, header then source, through the shared writer, saving
 * files only when a class is set.
 */
#include "generation/atl/AtlClassDialogGenerator.h"

#include "generation/ClassDialogWriter.h"

void CAtlClassDialogGenerator::Generate()
{
    CClassDialogWriter writer(*this, true, header_, source_);
    writer.WriteHeader();
    if (classElement_)
        WriteHeaderFile(writer.Dialog(), header_.Text());
    writer.WriteSource();
    if (classElement_)
        WriteSourceFile(writer.Dialog(), source_.Text());
}
