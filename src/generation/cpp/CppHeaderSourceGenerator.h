// A generator whose output is one header and one source of the same class:
// the header is written first, then the source, each from its own emitter.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/zqString.h"

class CCppHeaderSourceGenerator : public CCppBaseGenerator {
public:
    ~CCppHeaderSourceGenerator() override = default;

    // Writes both files (header first) and registers them, whether or not they
    // could be written.
    virtual void Generate()
    {
        GenerateHeader();
        GenerateSource();
    }

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader() = 0;
    virtual void GenerateSource() = 0;

    CCodeEmitter header_;
    CCodeEmitter source_;
};
