// The program's own string table, read by CString::LoadString.
#pragma once

namespace pellacor {

// Registers (or replaces) the text of a string id; the text must outlive the table.
void RegisterString(unsigned int id, const wchar_t* text);
// The text of an id, or null when the table has none.
const wchar_t* LookupString(unsigned int id);

} // namespace pellacor
