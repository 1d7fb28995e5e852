// Base of the C# target's generators: the project settings and their C# part
// (neither owned) and the writer of the target's text files.
#pragma once

#include "model/zqString.h"

class CXmlProjectSettings;
class CXmlProjectSettings_CSharp;

class CCSharpBaseGenerator {
public:
    CCSharpBaseGenerator() = default;
    CCSharpBaseGenerator(const CCSharpBaseGenerator&) = delete;
    CCSharpBaseGenerator& operator=(const CCSharpBaseGenerator&) = delete;
    virtual ~CCSharpBaseGenerator() = default;

    // Writes text in the ANSI code page, without a byte-order mark, creating
    // or truncating the file. The flag is ignored: these files carry no stamp
    // and are always rewritten. False when the file could not be written.
    bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged);

protected:
    CXmlProjectSettings* projectSettings_ = nullptr;
    CXmlProjectSettings_CSharp* cSharpSettings_ = nullptr;
};
