#include "generation/cpp/CppMainDialogGenerator.h"

void CCppMainDialogGenerator::Generate()
{
}
