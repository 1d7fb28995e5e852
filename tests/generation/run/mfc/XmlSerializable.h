// Stand-in of the storage base of the generated MFC DLL.
#if !defined(_RUN_MFC_XMLSERIALIZABLE_H_)
#define _RUN_MFC_XMLSERIALIZABLE_H_

class CXmlSerializable
{
public:
    virtual ~CXmlSerializable() {}
    virtual zqString GetXmlNodeName() = 0;
    virtual bool BuildFromXml(IXMLDOMNode* node) = 0;
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement) = 0;
};

#endif
