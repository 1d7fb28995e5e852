// Where the ATL target gets the COM GUIDs it keeps in the project: the type
// library, every interface and every coclass. A GUID is written as 36
// characters, 8-4-4-4-12 hexadecimal digits joined by "-", upper case,
// without braces; the writers add braces where their format needs them.
#pragma once

#include "model/zqString.h"

#include <array>
#include <cstdint>

using GuidBytes = std::array<std::uint8_t, 16>;

class IGuidSource {
public:
    // A new GUID, its 16 bytes in the order of their text form. False when
    // none could be made.
    virtual bool MakeGuid(GuidBytes& guid) = 0;

protected:
    IGuidSource() = default;
    IGuidSource(const IGuidSource&) = default;
    IGuidSource& operator=(const IGuidSource&) = default;
    ~IGuidSource() = default;
};

// The system's generator (random GUIDs); a null GUID counts as a failure.
class CSystemGuidSource : public IGuidSource {
public:
    bool MakeGuid(GuidBytes& guid) override;
};

// The source the ATL manager uses unless it is given another one.
IGuidSource& GetDefaultGuidSource();

// The text form of the bytes: upper-case hexadecimal, 8-4-4-4-12.
zqString FormatGuidText(const GuidBytes& guid);

// A stored GUID text the generated files can use: the 36-character form in
// either letter case, alone or in one pair of braces.
bool IsGuidText(const zqString& text);
// The text without its braces (a text that is no GUID stays as it is).
zqString BareGuidText(const zqString& text);
