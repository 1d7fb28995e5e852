// Round trips of single model elements through a real file on disk.
#pragma once

#include "TestSupport.h"
#include "model/XmlSerializable.h"
#include "platform/XmlDom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

struct ReloadedElement {
    std::unique_ptr<XmlDocument> document = std::make_unique<XmlDocument>();
    std::string fileText;

    XmlNode Root() const { return document->DocumentElement(); }
    bool FileHolds(const std::string& text) const { return fileText.find(text) != std::string::npos; }
};

// Writes element as the document element, saves the document, reads the file
// back and returns the reloaded document.
inline ReloadedElement SaveAndReload(CXmlSerializable& element)
{
    XmlDocument written;
    element.AppendToDOMDocument(written, XmlNode());
    static int serial = 0;
    const std::string path =
        ::testing::TempDir() + "modela_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".xml";
    ReloadedElement result;
    EXPECT_TRUE(written.Save(CString::FromUtf8(path)));
    result.fileText = testsupport::ReadBytes(path);
    EXPECT_TRUE(result.document->Load(CString::FromUtf8(path)));
    std::remove(path.c_str());
    return result;
}

// A document parsed from literal XML, for files that the writers never make.
inline std::unique_ptr<XmlDocument> ParseXml(const std::string& xml)
{
    auto document = std::make_unique<XmlDocument>();
    EXPECT_TRUE(document->LoadFromMemory(xml, L"test.xml")) << xml;
    return document;
}

// The names of node's children in document order.
inline std::vector<CString> ChildNames(XmlNode node)
{
    std::vector<CString> names;
    for (XmlNode child : node.ChildNodes())
        names.push_back(child.NodeName());
    return names;
}
