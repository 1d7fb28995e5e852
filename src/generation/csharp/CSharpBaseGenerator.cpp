/*
 * Sends every write to the shared file writer and never skips unchanged files.
 */
#include "generation/csharp/CSharpBaseGenerator.h"

#include "generation/GeneratedFileWriter.h"

bool CCSharpBaseGenerator::WriteGeneratedFile(const zqString& path, const zqString& text, bool)
{
    return ::WriteGeneratedFile(path, text, false);
}
