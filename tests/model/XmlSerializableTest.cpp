/*
 * Tests the static readers and writers of CXmlSerializable and its file load and save, using
 * Sample, an element with one field of each kind and an optional nested Sample. The readers find
 * children by name regardless of case, leave the target alone when the child is missing, and read
 * numbers leniently. The writers format doubles to a given precision, clamp longs to 32 bits, and
 * escape markup and CDATA end markers. A load calls Clear once and restores defaults even when it
 * fails. The file tests cover the ISO-8859-1 header, indented input, a wrong document element, the
 * parse error report, entity declarations, failed writes and a decimal-comma locale.
 */
#include "model/XmlSerializable.h"

#include "TestSupport.h"
#include "model/ElementXmlTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Converts to std::wstring so that gtest can compare and print the model's strings.
std::wstring W(const CString& s) { return s.str(); }

// A small element with one field of each kind and one nested element.
class Sample : public CXmlSerializable {
public:
    zqString name;
    int count = 0;
    long big = 0;
    double ratio = 0.0;
    bool flag = false;
    zqString note;
    std::unique_ptr<Sample> inner;
    // Counts the calls to Clear, so the load test can check that a load clears the element exactly
    // once.
    int clears = 0;

    // Defaults are set at construction, so a reader that finds no child leaves these values, as
    // the first reader case expects.
    Sample() { SetDefaults(); }

    bool BuildFromXml(XmlNode node) override
    {
        ExtractMemberNode(node, L"Name", name);
        ExtractMemberNode(node, L"Count", count);
        ExtractMemberNode(node, L"Big", big);
        ExtractMemberNode(node, L"Ratio", ratio);
        ExtractMemberNode(node, L"Flag", flag);
        // The CDATA reader takes no child name and reads the element's own CDATA section. When
        // there is none, note keeps its value.
        ExtractCDATAMemberNode(node, note);
        // The nested element is built into a temporary and kept only when a Sample child exists,
        // so an absent child leaves inner as it was.
        auto child = std::make_unique<Sample>();
        if (ExtractMemberNode(node, L"Sample", *child))
            inner = std::move(child);
        return true;
    }
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override
    {
        XmlNode element = document.CreateElement(GetXmlNodeName());
        AppendMemberNode(L"Name", name, element, document);
        AppendMemberNode(L"Count", count, element, document);
        AppendMemberNode(L"Big", big, element, document);
        // ratio is written with two decimals, which is why 2.346 reads back as 2.35 in the
        // round-trip test.
        AppendMemberNode(L"Ratio", ratio, 2, element, document);
        AppendMemberNode(L"Flag", flag, element, document);
        AppendCDATAMemberNode(note, element, document);
        if (inner)
            inner->AppendToDOMDocument(document, element);
        // With a null parent the element becomes the document element, which is how SaveToXmlFile
        // and the settings test use it.
        if (parent)
            parent.AppendChild(element);
        else
            document.AppendChild(element);
        return true;
    }
    void Clear() override
    {
        ++clears;
        // Dropping inner here means a load rebuilds the nested element only when the file holds
        // one.
        inner.reset();
    }
    void SetDefaults() override
    {
        // The reader cases expect these values ("default", 7, 0.5 and true) for any field the XML
        // leaves out.
        name = L"default";
        count = 7;
        big = 70;
        ratio = 0.5;
        flag = true;
        note = L"";
    }
    zqString GetXmlNodeName() override { return L"Sample"; }
};

using XmlSerializableFiles = testsupport::TempFolderTest;

// The text the writers give one child of element `Sample`.
std::string Written(const std::function<void(XmlNode, XmlDocument&)>& write)
{
    XmlDocument doc;
    XmlNode root = doc.AppendChild(doc.CreateElement(L"S"));
    write(root, doc);
    std::string s = doc.SaveToString();
    // Adding 3 skips the "<S>" tag, and everything up to the last "</S>" is what the writer under
    // test produced.
    size_t from = s.find("<S>") + 3;
    return s.substr(from, s.rfind("</S>") - from);
}

} // namespace

TEST(XmlSerializableReaders, FieldsFollowTheProjectFileConventions)
{
    struct Case {
        const char* children;
        const wchar_t* name;
        int count;
        double ratio;
        bool flag;
    };
    // "12abc" reads its leading 12 and "abc" reads 0. Only "1" makes Flag true, so "2", an empty
    // value and "true" all give false. Leading blanks before -1e2 are accepted. The text of nested
    // markup is joined, so "<b>in</b>ner" reads as "inner".
    const Case cases[] = {
        {"", L"default", 7, 0.5, true},                                   // missing children keep defaults
        {"<name>n</name><COUNT>12abc</COUNT>", L"n", 12, 0.5, true},       // names ignore case
        {"<Count>abc</Count><Ratio>3.50x</Ratio>", L"default", 0, 3.5, true}, // non-numeric reads 0
        {"<Name>first</Name><Name>second</Name>", L"first", 7, 0.5, true}, // first match wins
        {"<Flag>1</Flag>", L"default", 7, 0.5, true},
        {"<Flag>0</Flag>", L"default", 7, 0.5, false},
        {"<Flag>2</Flag>", L"default", 7, 0.5, false},
        {"<Flag></Flag>", L"default", 7, 0.5, false},
        {"<Flag>true</Flag>", L"default", 7, 0.5, false},
        {"<Unknown>5</Unknown><Ratio> -1e2</Ratio>", L"default", 7, -100.0, true},
        {"<Name><b>in</b>ner</Name>", L"inner", 7, 0.5, true},
    };
    for (const Case& c : cases) {
        auto doc = ParseXml(std::string("<Sample>") + c.children + "</Sample>");
        Sample s;
        // The return value is ignored because this BuildFromXml always returns true.
        s.BuildFromXml(doc->DocumentElement());
        SCOPED_TRACE(c.children);
        EXPECT_EQ(W(s.name), c.name);
        EXPECT_EQ(s.count, c.count);
        EXPECT_DOUBLE_EQ(s.ratio, c.ratio);
        EXPECT_EQ(s.flag, c.flag);
    }
}

TEST(XmlSerializableReaders, ReportWhetherTheChildExists)
{
    auto doc = ParseXml("<S><Long>-5</Long><Text>a<!--c-->b</Text><Sample><Count>3</Count></Sample></S>");
    XmlNode s = doc->DocumentElement();
    zqString text = L"unchanged";
    // GetChildNode matches "long" to the Long child regardless of case and returns the node, which
    // the missing case shows as IsNull while leaving the text unchanged.
    EXPECT_TRUE(CXmlSerializable::GetChildNode(s, L"long", text));
    EXPECT_EQ(W(text), L"-5");
    text = L"unchanged";
    EXPECT_TRUE(CXmlSerializable::GetChildNode(s, L"Missing", text).IsNull());
    EXPECT_EQ(W(text), L"unchanged");

    long l = 9;
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(s, L"LONG", l));
    EXPECT_EQ(l, -5);
    int i = 9;
    EXPECT_FALSE(CXmlSerializable::ExtractMemberNode(s, L"Nope", i));
    EXPECT_EQ(i, 9);

    // long is the target's 32-bit long, read and written alike.
    auto wide = ParseXml("<S><Big>3000000000</Big><Small>-3000000000</Small><Hex>0x10</Hex><Inf>inf</Inf></S>");
    // Values beyond the 32-bit range clamp: 3000000000 reads as 2147483647 and -3000000000 as
    // -2147483648. The hex and inf texts both read as 0.0, yet still report that the child exists.
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(wide->DocumentElement(), L"Big", l));
    EXPECT_EQ(l, 2147483647L);
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(wide->DocumentElement(), L"Small", l));
    EXPECT_EQ(l, -2147483647L - 1);
    double d = 9;
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(wide->DocumentElement(), L"Hex", d));
    EXPECT_EQ(d, 0.0);
    d = 9;
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(wide->DocumentElement(), L"Inf", d));
    EXPECT_EQ(d, 0.0);

    Sample nested;
    // The cast selects the overload for nested elements, which reads the child through Sample's
    // own BuildFromXml.
    EXPECT_TRUE(CXmlSerializable::ExtractMemberNode(s, L"sample", static_cast<CXmlSerializable&>(nested)));
    EXPECT_EQ(nested.count, 3);

    zqString first = L"x";
    // Child 1 is the Text element, and only its text before the comment, "a", is read. S has no
    // text of its own, so the second call gives an empty string and still returns true.
    EXPECT_TRUE(CXmlSerializable::ExtractTextNode(s.ChildNodes()[1], first));
    EXPECT_EQ(W(first), L"a");
    EXPECT_TRUE(CXmlSerializable::ExtractTextNode(s, first));
    EXPECT_EQ(W(first), L"");
}

TEST(XmlSerializableWriters, FormatNumbersAndBooleans)
{
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // Decimal ties round away from zero.
    const Case cases[] = {{2.6, 0, "3"},       {3.14159, 2, "3.14"}, {-0.25, 1, "-0.3"},
                          {2.0, 3, "2.000"},   {1234567.5, 1, "1234567.5"}, {0.0, 0, "0"},
                          {2.6, -5, "3"},      {2.5, 0, "3"},        {0.125, 2, "0.13"},
                          {-2.5, 0, "-3"},     {1.005, 2, "1.00"},   {1234567.5, 0, "1234568"}};
    // Negative precision is treated as 0 (2.6 gives "3"). 1.005 gives "1.00" because its nearest
    // double lies just below 1.005.
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&](XmlNode p, XmlDocument& d) {
                      CXmlSerializable::AppendMemberNode(L"D", c.value, c.precision, p, d);
                  }),
                  std::string("<D>") + c.text + "</D>");
    }
    EXPECT_EQ(Written([](XmlNode p, XmlDocument& d) {
                  CXmlSerializable::AppendMemberNode(L"I", -42, p, d);
                  CXmlSerializable::AppendMemberNode(L"L", 2147483647L, p, d);
                  // The writer clamps as the reader does: 3000000000 is written as 2147483647. The
                  // empty string is written as the self-closing <E/>.
                  CXmlSerializable::AppendMemberNode(L"L", 3000000000L, p, d);
                  CXmlSerializable::AppendMemberNode(L"L", -3000000000L, p, d);
                  CXmlSerializable::AppendMemberNode(L"T", true, p, d);
                  CXmlSerializable::AppendMemberNode(L"F", false, p, d);
                  CXmlSerializable::AppendMemberNode(L"S", zqString(L"a<b>&c"), p, d);
                  CXmlSerializable::AppendMemberNode(L"E", L"", p, d);
              }),
              "<I>-42</I><L>2147483647</L><L>2147483647</L><L>-2147483648</L><T>1</T><F>0</F><S>a&lt;b&gt;&amp;c</S><E/>");
}

TEST(XmlSerializableCdata, EndMarkersAreEscapedAndRestored)
{
    const std::string written = Written([](XmlNode p, XmlDocument& d) {
        CXmlSerializable::AppendCDATAMemberNode(L"a]]>b", p, d);
    });
    // Inside the section, the ">" of "]]>" is written as &gt;, because a raw marker would close
    // the CDATA early.
    EXPECT_EQ(written, "<![CDATA[a]]&gt;b]]>");

    struct Case {
        const wchar_t* text;
        const wchar_t* readBack;
    };
    const Case cases[] = {{L"a]]>b", L"a]]>b"}, {L"x]]&gt;y", L"x]]>y"}, {L"", L""}, {L"\u20ac]]>\u00e9", L"\u20ac]]>\u00e9"}};
    // Each value is written, reparsed from the saved text and read back. The reader turns "]]&gt;"
    // into "]]>", including in text that already held "]]&gt;".
    for (const Case& c : cases) {
        XmlDocument doc;
        XmlNode root = doc.AppendChild(doc.CreateElement(L"S"));
        CXmlSerializable::AppendCDATAMemberNode(c.text, root, doc);
        XmlDocument back;
        ASSERT_TRUE(back.LoadFromMemory(doc.SaveToString(), L"m"));
        zqString out = L"unset";
        EXPECT_TRUE(CXmlSerializable::ExtractCDATAMemberNode(back.DocumentElement(), out));
        EXPECT_EQ(W(out), c.readBack);
    }

    auto none = ParseXml("<S>text<A/></S>");
    zqString kept = L"kept";
    // The element holds text and a child element but no CDATA, so the reader returns false and
    // kept is unchanged.
    EXPECT_FALSE(CXmlSerializable::ExtractCDATAMemberNode(none->DocumentElement(), kept));
    EXPECT_EQ(W(kept), L"kept");
}

TEST_F(XmlSerializableFiles, SaveAndLoadRoundTripEveryField)
{
    Sample s;
    // Characters outside Latin-1 are written as numeric references, "é" as its single ISO-8859-1
    // byte, and markup characters as entities, as the prefix check below shows.
    s.name = L"caf\u00e9 \u20ac \u4e2d <&>";
    s.count = -3;
    s.big = 123456789L;
    s.ratio = 2.346;
    s.flag = false;
    s.note = L"0A0B]]>";
    s.inner = std::make_unique<Sample>();
    s.inner->name = L"inner";
    ASSERT_TRUE(s.SaveToXmlFile(PathOf("s.xml")));

    std::string file = Read("s.xml");
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Sample><Name>caf\xe9 &#8364; &#20013; &lt;&amp;&gt;</Name>", 0), 0u)
        << file;
    // Searching from offset 1 confirms that the file holds only one XML declaration, with the
    // nested element written inline.
    EXPECT_EQ(file.find("<?xml", 1), std::string::npos);

    Sample back;
    // inner is created first so the test shows the load clearing it and then rebuilding it from
    // the file.
    back.inner = std::make_unique<Sample>();
    ASSERT_TRUE(back.LoadFromXmlFile(PathOf("s.xml")));
    EXPECT_EQ(back.clears, 1);
    EXPECT_EQ(W(back.name), W(s.name));
    EXPECT_EQ(back.count, -3);
    EXPECT_EQ(back.big, 123456789L);
    EXPECT_DOUBLE_EQ(back.ratio, 2.35);
    EXPECT_FALSE(back.flag);
    EXPECT_EQ(W(back.note), L"0A0B]]>");
    ASSERT_TRUE(back.inner);
    EXPECT_EQ(W(back.inner->name), L"inner");
}

TEST_F(XmlSerializableFiles, IndentedHandWrittenFilesLoadAsIfUnindented)
{
    // Uses CRLF line ends, indentation and whitespace around the count. The Latin-1 byte for "é"
    // is decoded, and the padded 4 still reads as 4.
    Write("h.xml", "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<Sample>\r\n  <Name>n\xe9</Name>\r\n"
                   "  <Count>\r\n    4\r\n  </Count>\r\n</Sample>\r\n");
    Sample s;
    ASSERT_TRUE(s.LoadFromXmlFile(PathOf("h.xml")));
    EXPECT_EQ(W(s.name), L"n\u00e9");
    EXPECT_EQ(s.count, 4);
}

TEST_F(XmlSerializableFiles, AnotherDocumentElementIsRefusedAndLeavesDefaults)
{
    // Unlike child lookups, the document element must match its case: "sample" is refused. count
    // still returns to its default 7, and the reason names both tags.
    Write("other.xml", "<?xml version='1.0'?><sample><Count>5</Count></sample>");
    Sample s;
    s.count = 99;
    EXPECT_FALSE(s.LoadFromXmlFile(PathOf("other.xml")));
    EXPECT_EQ(s.count, 7);
    EXPECT_NE(W(s.GetParseError().reason).find(L"<sample>"), std::wstring::npos);
    EXPECT_NE(W(s.GetParseError().reason).find(L"<Sample>"), std::wstring::npos);
    EXPECT_EQ(W(s.GetParseError().url), W(PathOf("other.xml")));
    EXPECT_EQ(W(s.GetParseErrorText()).rfind(L"****** Parse Error ******\n", 0), 0u);
}

TEST_F(XmlSerializableFiles, ParseErrorReportNamesLineAndColumn)
{
    Write("bad.xml", "<?xml version='1.0'?>\n<Sample>\n  <Name>abc</Nmae>\n</Sample>\n");
    Sample s;
    s.name = L"old";
    EXPECT_FALSE(s.LoadFromXmlFile(PathOf("bad.xml")));
    EXPECT_EQ(W(s.name), L"default");
    const std::wstring url = W(PathOf("bad.xml"));
    EXPECT_EQ(W(s.GetParseErrorText()), L"****** Parse Error ******\n"
                                         L" ErrorCode : 76 (0x0000004C)\n"
                                         L" FilePos   : 49\n"
                                         L" LineNumber: 3\n"
                                         L" LinePos   : 19\n"
                                         L" Reason    : Opening and ending tag mismatch: Name line 3 and Nmae\n"
                                         L" SrcText   :   <Name>abc</Nmae>\n"
                                         L" Url       : " + url + L"\n");

    // A later successful load keeps the record of the last failure.
    Write("good.xml", "<Sample/>");
    ASSERT_TRUE(s.LoadFromXmlFile(PathOf("good.xml")));
    EXPECT_EQ(s.GetParseError().line, 3);
}

TEST_F(XmlSerializableFiles, ExternalReferencesAreNotFollowed)
{
    Write("secret.txt", "<Name>SECRET</Name>");
    const std::string secret = (Dir() / "secret.txt").string();
    // The document both names the outside file as its DTD and declares an entity from it. The load
    // fails at that declaration, and no text from the file appears in the error report.
    Write("x.xml", "<?xml version='1.0'?><!DOCTYPE Sample SYSTEM '" + secret + "' [<!ENTITY e SYSTEM '" + secret +
                       "'>]><Sample><Name>n&e;</Name>&e;</Sample>");
    // The entity's text would be lost: the file is refused, at the
    // declaration, without reading it.
    Sample s;
    ASSERT_FALSE(s.LoadFromXmlFile(PathOf("x.xml")));
    EXPECT_EQ(W(s.GetParseError().reason),
              L"Entity 'e' is declared; entities are not loaded, so the text it stands for would be lost");
    EXPECT_EQ(W(s.GetParseErrorText()).find(L"SECRET"), std::wstring::npos);
    EXPECT_EQ(W(s.name), L"default");

    // The document type outside the file is not read either.
    Write("y.xml", "<?xml version='1.0'?><!DOCTYPE Sample SYSTEM '" + secret + "'><Sample><Name>n</Name></Sample>");
    // An outside DTD with no entity declaration loads normally, and the element's own text is
    // read.
    ASSERT_TRUE(s.LoadFromXmlFile(PathOf("y.xml"))) << W(s.GetParseErrorText());
    EXPECT_EQ(W(s.name), L"n");
}

// The model reads text and CDATA only: the references to an internal entity
// would be dropped ("&co; Ltd" saved as " Ltd"), so a file declaring one is
// refused, at its declaration, and the element keeps its defaults.
TEST_F(XmlSerializableFiles, AFileDeclaringAnInternalEntityIsRefused)
{
    Write("entity.xml", "<?xml version='1.0'?>\n<!DOCTYPE Sample [\n  <!ENTITY co \"Company\">\n]>\n"
                        "<Sample><Name>&co; Ltd</Name><Count>3</Count></Sample>\n");
    Sample s;
    EXPECT_FALSE(s.LoadFromXmlFile(PathOf("entity.xml")));
    EXPECT_EQ(W(s.GetParseError().reason),
              L"Entity 'co' is declared; entities are not loaded, so the text it stands for would be lost");
    EXPECT_EQ(s.GetParseError().line, 3);
    EXPECT_EQ(W(s.GetParseError().srcText), L"  <!ENTITY co \"Company\">");
    EXPECT_EQ(W(s.name), L"default");
    EXPECT_EQ(s.count, 7);
}

TEST_F(XmlSerializableFiles, FailedSaveReturnsFalseAndKeepsTheOldFile)
{
    Write("parent", "a regular file");
    Sample s;
    // The parent path is a regular file, so no file can be created there and the save fails.
    EXPECT_FALSE(s.SaveToXmlFile(PathOf("parent/s.xml")));

    // Root may write anywhere, so make the write itself fail: a file size
    // limit below what the save needs.
    Write("s.xml", "old");
    // The file size limit is lowered to 16 bytes and SIGXFSZ is ignored, so the oversized write
    // returns an error instead of ending the process.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool result = s.SaveToXmlFile(PathOf("s.xml"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal handler are restored before any check, so later tests can write
    // files normally.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result);
    EXPECT_EQ(Read("s.xml"), "old");
    // Only "parent" and "s.xml" remain in the folder, so the failed save leaves no temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 2);
}

namespace {

// Switches the process to a locale with a decimal comma, making one from the
// system's locale sources when none is installed. Restores "C" at the end.
class CommaLocale {
public:
    // Installed locales are tried first. If none uses a decimal comma, de_DE is built with
    // localedef in a per-process temporary folder and LOCPATH is pointed there. If that locale
    // cannot be used either, LOCPATH is removed again.
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR", "nl_NL.UTF-8"}) {
            if (Use(name))
                return;
        }
        dir_ = fs::temp_directory_path() / ("pellacor-locale-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // -1 means the command could not be run at all. A failed localedef shows up later, when
        // Use cannot select the locale.
        if (std::system(cmd.c_str()) == -1)
            return;
        ::setenv("LOCPATH", dir_.c_str(), 1);
        if (!Use("de_DE.UTF-8"))
            ::unsetenv("LOCPATH");
    }
    // Restores the "C" locale, drops LOCPATH and removes any locale folder that was built, so
    // later tests run under the default locale.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        if (!dir_.empty())
            fs::remove_all(dir_);
    }
    bool active() const { return active_; }

private:
    bool Use(const char* name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        // A locale counts only if its decimal point really is a comma. Any other locale is
        // switched back to "C" at once.
        active_ = std::localeconv()->decimal_point[0] == ',';
        if (!active_)
            std::setlocale(LC_ALL, "C");
        return active_;
    }
    fs::path dir_;
    bool active_ = false;
};

} // namespace

TEST(XmlSerializableLocale, NumbersUseAPointUnderACommaLocale)
{
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be installed or made here";
    // printf is checked to use the comma, so the two checks below really run under a comma locale.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");

    // The writer still emits a point, and the reader below parses "2.75" with a point, regardless
    // of the process locale.
    EXPECT_EQ(Written([](XmlNode p, XmlDocument& d) { CXmlSerializable::AppendMemberNode(L"D", 2.5, 2, p, d); }),
              "<D>2.50</D>");
    auto doc = ParseXml("<Sample><Ratio>2.75</Ratio></Sample>");
    Sample s;
    s.BuildFromXml(doc->DocumentElement());
    EXPECT_DOUBLE_EQ(s.ratio, 2.75);
}
