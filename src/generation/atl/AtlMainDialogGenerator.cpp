/*
 * Writes the main dialog's header and source through the main dialog writer in its COM form, each
 * step emptying its own emitter first.
 */
#include "generation/atl/AtlMainDialogGenerator.h"

#include "generation/MainDialogWriter.h"

void CAtlMainDialogGenerator::Generate()
{
    GenerateHeader();
    GenerateSource();
}

void CAtlMainDialogGenerator::GenerateHeader()
{
    header_.TakeText();
    // Without a root class the emitter stays empty and no file is written.
    if (!rootClass_)
        return;
    CMainDialogWriter(*this, GetClassPrefix(), true, header_, source_).WriteHeader();
    WriteHeaderFile(MakeMainDialogClassName(), header_.Text());
}

void CAtlMainDialogGenerator::GenerateSource()
{
    source_.TakeText();
    if (!rootClass_)
        return;
    CMainDialogWriter(*this, GetClassPrefix(), true, header_, source_).WriteSource();
    WriteSourceFile(MakeMainDialogClassName(), source_.Text());
}
