#include "generation/cpp/CppMainDialogGenerator.h"

#include "generation/MainDialogWriter.h"

void CCppMainDialogGenerator::GenerateHeader()
{
    header_.TakeText();
    if (!rootClass_)
        return;
    CMainDialogWriter(*this, GetClassPrefix(), false, header_, source_).WriteHeader();
    WriteHeaderFile(MakeMainDialogClassName(), header_.Text());
}

void CCppMainDialogGenerator::GenerateSource()
{
    source_.TakeText();
    if (!rootClass_)
        return;
    CMainDialogWriter(*this, GetClassPrefix(), false, header_, source_).WriteSource();
    WriteSourceFile(MakeMainDialogClassName(), source_.Text());
}
