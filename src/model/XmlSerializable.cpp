#include "model/XmlSerializable.h"

#include "model/FileUtils.h"
#include "model/XmlFileDocument.h"

#include <string>
#include <utility>

CXmlSerializable::CXmlSerializable(const CXmlSerializable& other)
    : errors_(other.errors_ ? std::make_unique<FileErrors>(*other.errors_) : nullptr)
{
}

CXmlSerializable& CXmlSerializable::operator=(const CXmlSerializable& other)
{
    if (this != &other)
        errors_ = other.errors_ ? std::make_unique<FileErrors>(*other.errors_) : nullptr;
    return *this;
}

CXmlSerializable::FileErrors& CXmlSerializable::Errors()
{
    if (!errors_)
        errors_ = std::make_unique<FileErrors>();
    return *errors_;
}

const XmlParseError& CXmlSerializable::GetParseError() const
{
    static const XmlParseError none;
    return errors_ ? errors_->parse : none;
}

zqString CXmlSerializable::GetSaveErrorText() const { return errors_ ? errors_->save : zqString(); }

bool BuildXmlFileDocument(CXmlSerializable& element, XmlDocument& document)
{
    XmlNode declaration =
        document.CreateProcessingInstruction(L"xml", L" version='1.0' encoding='ISO-8859-1'");
    if (!declaration)
        return false;
    document.AppendChild(declaration);
    return element.AppendToDOMDocument(document, XmlNode()) && document.DocumentElement();
}

bool CXmlSerializable::SaveToXmlFile(const zqString& path)
{
    XmlDocument document;
    return SaveToXmlFile(path, document);
}

bool CXmlSerializable::SaveToXmlFile(const zqString& path, XmlDocument& document)
{
    if (!CheckSavable())
        return false;
    // Nothing written, or the element says it failed: keep the file as it is.
    CString failure = L"The project could not be written.";
    if (BuildXmlFileDocument(*this, document) && document.Save(path, &failure)) {
        if (errors_)
            errors_->save.Empty();
        return true;
    }
    return RefuseSave(failure);
}

bool CXmlSerializable::RefuseSave(const zqString& reason)
{
    Errors().save = reason;
    return false;
}

bool CXmlSerializable::LoadFromXmlFile(const zqString& path)
{
    Clear();
    SetDefaults();

    // Only read: a compact tree instead of a DOM of several times the file.
    XmlReadOnlyDocument document;
    document.RefuseGeneralEntities(true);
    if (!document.Load(path)) {
        Errors().parse = document.ParseError();
        return false;
    }
    const zqString expected = GetXmlNodeName();
    XmlNode root = document.DocumentElement();
    if (!root || !(zqString(root.NodeName()) == expected)) {
        // Any other XML file would load as an empty element that a later
        // save writes over the file; report it instead.
        XmlParseError error;
        error.errorCode = -1;
        error.line = 1;
        error.linePos = 1;
        error.reason = FormatString(L"The document element is <%s>, not the expected <%s>.",
                                    root ? root.NodeName() : CString(L""), expected);
        error.url = path;
        Errors().parse = error;
        return false;
    }
    for (XmlNode child : document.ChildNodes()) {
        if (child.NodeType() == XmlNodeType_Element && zqString(child.NodeName()) == expected)
            BuildFromXml(child);
    }
    // What could be edited but never saved again is not loaded.
    if (const zqString refusal = UnsavableReason(); !refusal.IsEmpty()) {
        XmlParseError error;
        error.errorCode = -1;
        error.reason = refusal;
        error.url = path;
        Errors().parse = error;
        Clear();
        SetDefaults();
        return false;
    }
    return true;
}

zqString CXmlSerializable::GetXmlNodeName() { return zqString(); }

zqString CXmlSerializable::GetParseErrorText() const { return FormatParseErrorText(GetParseError()); }

zqString FormatParseErrorText(const XmlParseError& error)
{
    return FormatZq(L"****** Parse Error ******\n ErrorCode : %02d (0x%08X)\n FilePos   : %d\n LineNumber: %d\n"
                    L" LinePos   : %d\n Reason    : %s\n SrcText   : %s\n Url       : %s\n",
                    static_cast<int>(error.errorCode), static_cast<unsigned>(error.errorCode),
                    static_cast<int>(error.filePos), static_cast<int>(error.line),
                    static_cast<int>(error.linePos), error.reason, error.srcText, error.url);
}

// --- writers ------------------------------------------------------------------

void CXmlSerializable::AppendMemberNode(const zqString& name, const zqString& value, XmlNode parent,
                                        XmlDocument& document)
{
    XmlNode element = document.CreateElement(name);
    element.SetText(value);
    parent.AppendChild(element);
}

void CXmlSerializable::AppendMemberNode(const zqString& name, const wchar_t* value, XmlNode parent,
                                        XmlDocument& document)
{
    AppendMemberNode(name, zqString(value), parent, document);
}

// Integers are written as "%d" and "%ld" would write them; std::to_wstring
// gives the same text without going through a format parser, which matters
// when a large project writes a few hundred thousand of them.
void CXmlSerializable::AppendMemberNode(const zqString& name, int value, XmlNode parent, XmlDocument& document)
{
    AppendMemberNode(name, zqString(CString(std::to_wstring(value))), parent, document);
}

// A long is written as the target's 32-bit long holds it.
void CXmlSerializable::AppendMemberNode(const zqString& name, long value, XmlNode parent, XmlDocument& document)
{
    AppendMemberNode(name, zqString(CString(std::to_wstring(SaturateToTargetLong(value)))), parent, document);
}

void CXmlSerializable::AppendMemberNode(const zqString& name, bool value, XmlNode parent, XmlDocument& document)
{
    AppendMemberNode(name, zqString(value ? L"1" : L"0"), parent, document);
}

// A negative precision (a hand-edited file) counts as 0, as everywhere else
// doubles are formatted; "%1.-5f" would write no number at all.
void CXmlSerializable::AppendMemberNode(const zqString& name, double value, int precision, XmlNode parent,
                                        XmlDocument& document)
{
    AppendMemberNode(name, FormatDouble(value, precision), parent, document);
}

void CXmlSerializable::AppendCDATAMemberNode(const zqString& text, XmlNode parent, XmlDocument& document)
{
    zqString escaped = text;
    escaped.Replace(L"]]>", L"]]&gt;");
    parent.AppendChild(document.CreateCDATASection(escaped));
}

XmlNode CXmlSerializable::AppendToParent(XmlDocument& document, XmlNode parent, XmlNode child)
{
    return parent ? parent.AppendChild(child) : document.AppendChild(child);
}

// --- readers ------------------------------------------------------------------

XmlNode CXmlSerializable::FindChildNode(XmlNode node, const wchar_t* name)
{
    for (XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        if (child.HasNameNoCase(name))
            return child;
    }
    return XmlNode();
}

XmlNode CXmlSerializable::GetChildNode(XmlNode node, const wchar_t* name, zqString& text)
{
    XmlNode child = FindChildNode(node, name);
    if (child)
        text = child.TypedValue();
    return child;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, zqString& out)
{
    zqString text;
    if (!GetChildNode(node, name, text))
        return false;
    out = std::move(text);
    return true;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, int& out)
{
    zqString text;
    if (!GetChildNode(node, name, text))
        return false;
    out = text.ToInt();
    return true;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, long& out)
{
    zqString text;
    if (!GetChildNode(node, name, text))
        return false;
    out = text.ToLong();
    return true;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, double& out)
{
    zqString text;
    if (!GetChildNode(node, name, text))
        return false;
    out = text.ToDouble();
    return true;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, bool& out)
{
    zqString text;
    if (!GetChildNode(node, name, text))
        return false;
    out = text.ToInt() == 1;
    return true;
}

bool CXmlSerializable::ExtractMemberNode(XmlNode node, const wchar_t* name, CXmlSerializable& out)
{
    // The sub-object reads its own children: the text of its whole element
    // (a class tree, the icon library) is never needed.
    XmlNode child = FindChildNode(node, name);
    if (!child)
        return false;
    out.BuildFromXml(child);
    return true;
}

// Only an element written with children has text of its own beside them
// (the older form of such an element), so blank text there is indentation: an
// indented empty element reads as one written empty.
bool CXmlSerializable::ExtractTextNode(XmlNode node, zqString& text)
{
    text.Empty();
    for (XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        if (child.NodeType() != XmlNodeType_Text)
            continue;
        zqString value = child.TypedValue();
        if (value.str().find_first_not_of(L" \t\r\n") != std::wstring::npos) {
            text = std::move(value);
            break;
        }
    }
    return true;
}

bool CXmlSerializable::ExtractCDATAMemberNode(XmlNode node, zqString& text)
{
    for (XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        if (child.NodeType() == XmlNodeType_CData) {
            zqString data = child.TypedValue();
            data.Replace(L"]]&gt;", L"]]>");
            text = data;
            return true;
        }
    }
    return false;
}
