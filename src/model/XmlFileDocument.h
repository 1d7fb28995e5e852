// The document a project file holds: the declaration, then the element's own
// XML element. Saving writes it; comparing two of them compares two saves.
#pragma once

class CXmlSerializable;
class XmlDocument;

// False when the element writes nothing or says it failed.
bool BuildXmlFileDocument(CXmlSerializable& element, XmlDocument& document);
