/*
 * Keeps one process-wide map from string id to a borrowed text pointer; registering an id again
 * replaces its entry, and an unregistered id gives null.
 */
#include "platform/StringTable.h"

#include <unordered_map>

namespace pellacor {

namespace {
std::unordered_map<unsigned int, const wchar_t*>& Table()
{
    static std::unordered_map<unsigned int, const wchar_t*> table;
    return table;
}
} // namespace

void RegisterString(unsigned int id, const wchar_t* text) { Table()[id] = text; }

const wchar_t* LookupString(unsigned int id)
{
    auto it = Table().find(id);
    return it == Table().end() ? nullptr : it->second;
}

} // namespace pellacor
