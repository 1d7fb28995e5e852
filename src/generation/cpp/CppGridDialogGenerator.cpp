#include "generation/cpp/CppGridDialogGenerator.h"

void CCppGridDialogGenerator::Generate()
{
}
