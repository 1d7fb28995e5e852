/*
 * Fills the header and then the source, each through its own class dialog writer, and writes each
 * file only when a class element is bound.
 */
#include "generation/cpp/CppClassDialogGenerator.h"

#include "generation/ClassDialogWriter.h"

void CCppClassDialogGenerator::GenerateHeader()
{
    CClassDialogWriter writer(*this, false, header_, source_);
    writer.WriteHeader();
    if (classElement_)
        WriteHeaderFile(writer.Dialog(), header_.Text());
}

void CCppClassDialogGenerator::GenerateSource()
{
    CClassDialogWriter writer(*this, false, header_, source_);
    writer.WriteSource();
    if (classElement_)
        WriteSourceFile(writer.Dialog(), source_.Text());
}
