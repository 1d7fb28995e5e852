// What the stand-ins take from the templates themselves: the string class's
// FromDouble and the storage base's value texts. Also the in-memory files.
#include "stdafx.h"
#include "XmlSerializable.h"

#include <map>

#include "FromDouble.cpp.inc"
#include "FormatValues.inc"
#include "StorageParsers.inc"

namespace {

// The saved documents by file name, freed when the program ends.
struct FileMap : std::map<std::wstring, IXMLDOMDocument2*> {
    ~FileMap()
    {
        for (iterator file = begin(); file != end(); ++file)
            delete file->second;
    }
};

FileMap& Files()
{
    static FileMap files;
    return files;
}

} // namespace

bool CXmlSerializable::SaveToXmlFile(const zqString& fileName)
{
    IXMLDOMDocument2* doc = new IXMLDOMDocument2;
    if (!AppendToDOMDocument(doc, NULL)) {
        delete doc;
        return false;
    }
    IXMLDOMDocument2*& file = Files()[(LPCTSTR)fileName];
    delete file;
    file = doc;
    return true;
}

bool CXmlSerializable::LoadFromXmlFile(const zqString& fileName)
{
    FileMap::const_iterator file = Files().find((LPCTSTR)fileName);
    if (file == Files().end() || file->second->DocumentElement() == NULL)
        return false;
    return BuildFromXml(file->second->DocumentElement());
}

std::wstring CXmlSerializable::SavedText(const zqString& fileName)
{
    FileMap::const_iterator file = Files().find((LPCTSTR)fileName);
    return file == Files().end() ? std::wstring() : file->second->Serialized();
}
