// Checks, naming rules and disk helpers that the generation managers and the
// generators of every target share.
#pragma once

#include "generation/CppKeywords.h"
#include "model/zqString.h"

#include <functional>
#include <vector>

class CXmlClassInfo;
class CXmlMemberInfo;
class CXmlProject;
class CXmlProjectSettings_Dll;
struct GeneratedName;

// Letters, digits and underscores, not starting with a digit (ASCII only):
// names from the project become identifiers and file names of the generated
// code, so nothing else may pass.
bool IsCIdentifier(const zqString& text);

// Paths are pasted between double quotes into the generated batch files and
// scripts that are then run; a double quote, CR or LF would end the string or
// the line and let the rest of the path run as a command.
bool IsQuotablePath(const zqString& path);

// cmd reads % & | < > ^ in a batch line even between double quotes (it
// expands %VAR% and runs what follows & or |): a path written into a batch
// file holds none of them.
bool IsBatchSafePath(const zqString& path);

// Generated files are written in Windows-1252, which puts "?" in place of a
// character it lacks: the code would show, store or compare another text than
// the project's. The error line that refuses such a text (what names the
// element and the field, or the setting): "<what> holds a character that
// Windows-1252 cannot represent."; empty when Windows-1252 holds every
// character of text.
zqString UnencodableTextLine(const zqString& what, const zqString& text);

// The error line that refuses a path a run would read or write (what names
// the setting) when it leads to a network share or a device, which a
// generation must not touch from here; empty for any other path.
zqString ForeignPathLine(const wchar_t* what, const zqString& path);

// Creates one folder level (a Windows path text), after the folder of its
// drive when that is missing; an existing folder is no failure. True when the
// folder exists afterwards.
bool CreateGenerationFolder(const zqString& path);

// The key member of a map class: the direct member (never a nested class)
// whose Name is the class's MapSortKey; null when the key is empty or names
// no such member. The settings checks and the generators of every target look
// the key up here alone, so a key they accept is the key the code is written
// for; it is the model's own lookup, which a rename of the key member follows.
CXmlMemberInfo* FindMapKeyMember(CXmlClassInfo* mapClass);

// Refuses a class tree whose generated code would not compile or would lose data: one error line through reportError for each refusal; false when any.
bool CheckClassTree(CXmlProject* project, const std::function<void(const zqString&)>& reportError);

// The generated readers find a child element or an attribute by its name with
// letter case ignored: two elements (member elements, nested objects,
// containers, the items of a container without its own element) or two
// attributes that one generated class writes under its element with names
// alike but for case would each read the other's. One error line per pair,
// naming both; false when any.
bool CheckXmlNameClashes(CXmlProject* project, const std::function<void(const zqString&)>& reportError);

// A grid dialog edits the array container of its class: a generated class
// shown as a grid with any other cardinality is refused, one error line each.
bool CheckGridClasses(CXmlProject* project, const std::function<void(const zqString&)>& reportError);

// With the user interface, the dialogs of both DLL families show texts of the
// model as they stand: the main dialog's caption; the caption of every
// generated class, and the container caption of an array or map class; the
// captions of the members a dialog shows (grid columns, category fields and
// the key of a map), with the descriptions of the enumeration items of those
// shown in a combo box; the caption and description of every category of a
// category list and the description of each field it shows. One error line
// for each that UnencodableTextLine refuses; false when any.
bool CheckDialogTexts(CXmlProject* project, const std::function<void(const zqString&)>& reportError);

// Long, Double, String and Boolean members are stored; a member of any other
// DataType (0, Date, a code out of range) has no type in the generated code
// and is left out of it.
bool HasStorageType(int dataType);

// Whether the value of a static enumeration's item is a literal of the
// member's data type: a 32-bit whole number for a Long (decimal, or "0x" and
// up to eight hexadecimal digits), such a number or a floating literal for a
// Double, true, false or a 32-bit whole number for a Boolean; any text for a
// String. The generated code writes such a value as it stands.
bool IsEnumValueOfType(int dataType, const zqString& value);

// One warning line through reportWarning for each member of the class tree
// that is left out of the generated code for want of a storage type.
void ReportMembersWithoutStorage(CXmlProject* project, const std::function<void(const zqString&)>& reportWarning);

// The test project of a DLL target opens the generated main dialog, which
// only a run with the user interface writes: without it there is no test
// project (folder, files, post-build copy).
bool WritesTestProject(const CXmlProjectSettings_Dll& settings);

// A parameter or local name derived from a model name: the name itself, or,
// when it is a keyword or one of the names the function already uses
// (fixedNames), the name + "Value", which neither can be.
zqString MakeDistinctLocalName(const zqString& name, const std::vector<const wchar_t*>& fixedNames = {});

// "Array" or "Map" for a class of that cardinality, else empty: what the
// container's class, variable and file names add to the class's Name.
zqString GetCardinalitySuffix(int cardinality);

// Why Windows would not give a file the name the run writes it under (a name
// without a folder): " is not a plain file name" (empty, "." or "..", a
// control character or one of \ / : < > " | ? *), " holds a character that
// Windows-1252 cannot represent" (when namedInGeneratedText: the generated
// text would name another file), " is a name Windows reserves for a device"
// (CON, PRN, AUX, NUL, COM0-9, LPT0-9, in any letter case and with any
// extension) or " ends in a dot or a space" (which Windows drops). Empty when
// it would.
zqString WindowsFileNameFault(const zqString& name, bool namedInGeneratedText = true);

// Whether Windows reserves name, whatever its extension, for a device.
bool IsWindowsDeviceName(const zqString& name);

// The icons of the project's library are written under their FileName into
// project\res and named so in the resource script; with copiesMainDialogIcon
// the main dialog's icon, when it is no library icon, is copied there under
// its file name too (which no generated text names), read from where the
// project names it, which must be no network share. One error line for each
// name WindowsFileNameFault refuses, naming the icon; false when any.
bool CheckIconFileNames(CXmlProject* project, bool copiesMainDialogIcon,
                        const std::function<void(const zqString&)>& reportError);

// One error line for each generated name (a file's name without its
// extension) that Windows reserves for a device; false when any.
bool CheckDeviceFileNames(const std::vector<GeneratedName>& names,
                          const std::function<void(const zqString&)>& reportError);
