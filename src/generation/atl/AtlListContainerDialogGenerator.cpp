/*
 * Writes the array or map list dialog, named after isMap_: the header, then the source, each
 * emitter emptied before a fresh writer fills it.
 */
#include "generation/atl/AtlListContainerDialogGenerator.h"

void CAtlListContainerDialogGenerator::Generate()
{
    const ListContainerDialogNames names = MakeListContainerDialogNames(*this, isMap_, true);
    header_.TakeText();
    CListContainerDialogWriter(names).WriteHeader(header_);
    WriteHeaderFile(names.dialog, header_.Text());

    source_.TakeText();
    CListContainerDialogWriter(names).WriteSource(source_);
    WriteSourceFile(names.dialog, source_.Text());
}
