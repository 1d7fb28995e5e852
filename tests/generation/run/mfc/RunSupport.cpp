// What the stand-ins take from the templates themselves: the string class's
// FromDouble and the storage base's value texts. Also the files: a document
// is saved as XML text to a real file (in the program's working folder) and
// a file is parsed back into a document, so that a run can load a file
// edited by hand, and a file that is not well-formed is not read.
#include "stdafx.h"
#include "XmlSerializable.h"

#include <fstream>
#include <sstream>

#include "FromDouble.cpp.inc"
#include "FormatValues.inc"
#include "StorageParsers.inc"

namespace {

// The file's bytes, one character each (the runs write ASCII).
bool ReadFile(const zqString& fileName, std::wstring& text)
{
    // Each wide character of the name keeps only its low byte as a char, the same narrowing
    // SaveToXmlFile uses, so both open one file for a given name.
    std::string path;
    for (LPCTSTR c = fileName; *c; c++)
        path += (char)*c;
    // Binary mode keeps CR LF pairs as written, so SavedText can match the declaration and the
    // final CR LF exactly.
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string read = bytes.str();
    // Each byte becomes one wchar_t, which reverses the narrowing in SaveToXmlFile for ASCII text.
    text.assign(read.begin(), read.end());
    return true;
}

// The XML of one file: the declaration, comments and processing
// instructions, elements with attributes, text with the predefined and
// numeric character references, and CDATA sections. Text that is blank only
// is dropped, as MSXML drops it by default. Anything else is not
// well-formed.
class Parser
{
public:
    // text_ is held by reference, so the string must outlive the parser. Every node is built
    // through doc, which owns it.
    Parser(const std::wstring& text, IXMLDOMDocument2* doc) : text_(text), at_(0), doc_(doc) {}

    // Accepts blanks, comments and processing instructions, then one element, then only more of
    // the same. Anything left over, such as a second root, stops at_ short of the end and gives
    // false.
    bool Document()
    {
        SkipMisc();
        IXMLDOMElement* root = Element();
        if (root == NULL)
            return false;
        doc_->appendChild(root, NULL);
        SkipMisc();
        return at_ == text_.size();
    }

private:
    // compare clamps the length at the end of text_, so a shorter remainder near the end compares
    // unequal instead of reading past it.
    bool At(const wchar_t* part) const { return text_.compare(at_, std::wcslen(part), part) == 0; }
    bool Skip(const wchar_t* part)
    {
        if (!At(part))
            return false;
        at_ += std::wcslen(part);
        return true;
    }
    void SkipBlanks()
    {
        // The test for 0 is needed because wcschr also finds the terminating null. Without it, a
        // null character in the text would count as a blank.
        while (at_ < text_.size() && std::wcschr(L" \t\r\n", text_[at_]) != NULL && text_[at_] != 0)
            at_++;
    }
    // Past the next end, or false when there is none.
    bool SkipTo(const wchar_t* end)
    {
        // On success at_ lands just past the marker. For "<!-- a -->" and the marker "-->", at_
        // ends on the character after the closing '>'.
        size_t found = text_.find(end, at_);
        if (found == std::wstring::npos)
            return false;
        at_ = found + std::wcslen(end);
        return true;
    }
    // Only processing instructions (the declaration among them) and comments are skipped; what
    // they contain is not checked.
    bool SkipMarkup()
    {
        if (Skip(L"<?"))
            return SkipTo(L"?>");
        if (Skip(L"<!--"))
            return SkipTo(L"-->");
        return false;
    }
    void SkipMisc()
    {
        for (;;) {
            SkipBlanks();
            if (!(At(L"<?") || At(L"<!--")) || !SkipMarkup())
                return;
        }
    }
    // A name may start with a digit, since letters, digits and "_-.:" are all taken in any order.
    // The null test is needed for the same wcschr reason as in SkipBlanks.
    bool Name(std::wstring& name)
    {
        name.clear();
        while (at_ < text_.size() && (std::iswalnum((wint_t)text_[at_]) || std::wcschr(L"_-.:", text_[at_]) != NULL) &&
               text_[at_] != 0)
            name += text_[at_++];
        return !name.empty();
    }
    // Used for both attribute values and text. A bare '<' fails, and each '&' must open a
    // reference that a ';' ends.
    static bool Decode(const std::wstring& raw, std::wstring& value)
    {
        static const wchar_t* const names[][2] = {
            {L"lt", L"<"}, {L"gt", L">"}, {L"amp", L"&"}, {L"quot", L"\""}, {L"apos", L"'"}};
        value.clear();
        for (size_t i = 0; i < raw.size(); i++) {
            if (raw[i] == L'<')
                return false;
            if (raw[i] != L'&') {
                value += raw[i];
                continue;
            }
            size_t end = raw.find(L';', i);
            if (end == std::wstring::npos)
                return false;
            const std::wstring name = raw.substr(i + 1, end - i - 1);
            bool known = false;
            for (size_t n = 0; n < sizeof names / sizeof names[0]; n++) {
                if (name == names[n][0]) {
                    value += names[n][1];
                    known = true;
                }
            }
            // "#65" is read in base 10 and "#x41" in base 16, both giving 65. The digits must run
            // to the end, and 0 or codes past 0x10FFFF fail. "#X41" fails because wcstoul stops at
            // the 'X'.
            if (!known && name.size() > 1 && name[0] == L'#') {
                const bool hex = name[1] == L'x';
                wchar_t* stop = NULL;
                const unsigned long code = std::wcstoul(name.c_str() + (hex ? 2 : 1), &stop, hex ? 16 : 10);
                known = *stop == 0 && code > 0 && code < 0x110000;
                value += (wchar_t)code;
            }
            if (!known)
                return false;
            // i moves to the ';', and the loop's increment then steps past it.
            i = end;
        }
        return true;
    }
    // Returns NULL on any fault. Nodes made before the fault stay in doc_ and are freed with it.
    IXMLDOMElement* Element()
    {
        std::wstring name;
        if (!Skip(L"<") || !Name(name))
            return NULL;
        IXMLDOMElement* element;
        doc_->createElement(CComBSTR(name.c_str()), &element);
        for (;;) {
            SkipBlanks();
            if (Skip(L"/>"))
                return element;
            if (Skip(L">"))
                break;
            std::wstring attribute;
            std::wstring value;
            if (!Name(attribute))
                return NULL;
            SkipBlanks();
            if (!Skip(L"="))
                return NULL;
            SkipBlanks();
            // The value ends at the next copy of its opening quote, so the other quote character
            // may stand inside it.
            if (at_ >= text_.size() || (text_[at_] != L'"' && text_[at_] != L'\''))
                return NULL;
            const wchar_t quote = text_[at_++];
            const size_t end = text_.find(quote, at_);
            if (end == std::wstring::npos || !Decode(text_.substr(at_, end - at_), value))
                return NULL;
            at_ = end + 1;
            element->attributes_.push_back(std::make_pair(attribute, value));
        }
        while (at_ < text_.size()) {
            if (Skip(L"</")) {
                std::wstring end;
                // The end tag must match the start tag exactly, case included: "<a></A>" fails.
                if (!Name(end) || end != name)
                    return NULL;
                SkipBlanks();
                return Skip(L">") ? element : NULL;
            }
            // A section's content is taken raw, without Decode, up to the first "]]>".
            if (Skip(L"<![CDATA[")) {
                const size_t end = text_.find(L"]]>", at_);
                if (end == std::wstring::npos)
                    return NULL;
                element->appendChild(doc_->MakeNode(IXMLDOMNode::CData, text_.substr(at_, end - at_)), NULL);
                at_ = end + 3;
            } else if (At(L"<?") || At(L"<!--")) {
                if (!SkipMarkup())
                    return NULL;
            } else if (At(L"<")) {
                IXMLDOMElement* child = Element();
                if (child == NULL)
                    return NULL;
                element->appendChild(child, NULL);
            } else {
                size_t end = text_.find(L'<', at_);
                if (end == std::wstring::npos)
                    end = text_.size();
                const std::wstring raw = text_.substr(at_, end - at_);
                std::wstring value;
                // "]]>" may not stand in text: it is what a CDATA section
                // holding it leaves behind.
                if (raw.find(L"]]>") != std::wstring::npos || !Decode(raw, value))
                    return NULL;
                // Text that is only blanks, such as "\r\n  " between children, adds no node. Text
                // like " 7 " is kept whole, blanks included.
                if (value.find_first_not_of(L" \t\r\n") != std::wstring::npos)
                    element->appendChild(doc_->MakeNode(IXMLDOMNode::Text, value), NULL);
                at_ = end;
            }
        }
        // The input ran out before this element's end tag.
        return NULL;
    }

    const std::wstring& text_;
    size_t at_;
    IXMLDOMDocument2* doc_;
};

// SaveToXmlFile writes exactly these characters first, and SavedText strips them only on an exact
// match.
const wchar_t* const Declaration = L"<?xml version=\"1.0\"?>\r\n";

} // namespace

// If AppendToDOMDocument fails, no file is opened.
bool CXmlSerializable::SaveToXmlFile(const zqString& fileName)
{
    IXMLDOMDocument2 doc;
    if (!AppendToDOMDocument(&doc, NULL))
        return false;
    std::string path;
    for (LPCTSTR c = fileName; *c; c++)
        path += (char)*c;
    std::ofstream file(path.c_str(), std::ios::binary);
    const std::wstring text = Declaration + doc.Serialized() + L"\r\n";
    file << std::string(text.begin(), text.end());
    // The stream state reflects both the open and the write, so a path that cannot be created
    // gives false.
    return (bool)file;
}

// doc is local and frees every node on return, so BuildFromXml has to copy its values out before
// then.
bool CXmlSerializable::LoadFromXmlFile(const zqString& fileName)
{
    std::wstring text;
    IXMLDOMDocument2 doc;
    if (!ReadFile(fileName, text) || !Parser(text, &doc).Document())
        return false;
    // Not NULL here: Document succeeds only after appending a root.
    return BuildFromXml(doc.DocumentElement());
}

std::wstring CXmlSerializable::SavedText(const zqString& fileName)
{
    std::wstring text;
    if (!ReadFile(fileName, text))
        return std::wstring();
    if (text.compare(0, std::wcslen(Declaration), Declaration) == 0)
        text.erase(0, std::wcslen(Declaration));
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0)
        text.erase(text.size() - 2);
    return text;
}
