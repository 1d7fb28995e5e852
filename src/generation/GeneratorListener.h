// How a generation run reports its steps to whoever shows them (the generation
// dialog). A step is one report line: it starts as running and is then given
// its final text; an error always adds a line of its own.
#pragma once

#include "model/zqString.h"

class IGeneratorListener {
public:
    // Adds a new last line for a starting step, marked running.
    virtual void OnStepBegin(const zqString& text) = 0;
    // Replaces the text of the last line.
    virtual void OnStepProgress(const zqString& text) = 0;
    // Replaces the text of the last line and marks it done.
    virtual void OnStepDone(const zqString& text) = 0;
    // Adds a new last line marked as an error.
    virtual void OnStepError(const zqString& text) = 0;
    // Replaces the text of the last line and marks it skipped.
    virtual void OnStepSkipped(const zqString& text) = 0;

protected:
    // Listeners are owned by whoever shows the report, never deleted through
    // this interface.
    IGeneratorListener() = default;
    IGeneratorListener(const IGeneratorListener&) = default;
    IGeneratorListener& operator=(const IGeneratorListener&) = default;
    ~IGeneratorListener() = default;
};
