// Checks and disk helpers that the generation managers of every target share.
#pragma once

#include "model/zqString.h"

#include <functional>

class CXmlProject;

// Letters, digits and underscores, not starting with a digit (ASCII only):
// names from the project become identifiers and file names of the generated
// code, so nothing else may pass.
bool IsCIdentifier(const zqString& text);

// Paths are pasted between double quotes into the generated batch files and
// scripts that are then run; a double quote, CR or LF would end the string or
// the line and let the rest of the path run as a command.
bool IsQuotablePath(const zqString& path);

// Creates one folder level (a Windows path text); an existing folder is no
// failure. True when the folder exists afterwards.
bool CreateGenerationFolder(const zqString& path);

// Refuses a class tree whose generated code would not compile or would lose data: one error line through reportError for each refusal; false when any.
bool CheckClassTree(CXmlProject* project, const std::function<void(const zqString&)>& reportError);
