#include "generation/atl/AtlMainDialogWrapperGenerator.h"

zqString CAtlMainDialogWrapperGenerator::MakeMainDialogClassName() const
{
    return GetClassPrefix() + L"MainDialog";
}

void CAtlMainDialogWrapperGenerator::Generate()
{
}
