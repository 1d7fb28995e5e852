// Stand-in of the storage base of the generated COM DLL: a load reads the
// object's XML, which starts from its defaults.
#if !defined(_RUN_ATL_XMLSERIALIZABLE_H_)
#define _RUN_ATL_XMLSERIALIZABLE_H_

#include "zqString.h"

class CXmlSerializable
{
public:
    virtual ~CXmlSerializable() {}
    virtual zqString GetXmlNodeName() = 0;
    virtual bool BuildFromXml(IXMLDOMNode* node) = 0;
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement) = 0;
    bool LoadFromXmlFile(const zqString&) { return BuildFromXml(NULL); }
    bool SaveToXmlFile(const zqString&) { return true; }
};

#endif
