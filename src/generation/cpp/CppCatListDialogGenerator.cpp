#include "generation/cpp/CppCatListDialogGenerator.h"

void CCppCatListDialogGenerator::Generate()
{
}
