/*
 * Defines the map dialog generator's Generate, whose body is empty.
 */
#include "generation/cpp/CppMapDialogGenerator.h"

void CCppMapDialogGenerator::Generate()
{
}
