/*
 * Tests the project icon list, which reads icon files from disk, keeps their bytes as hexadecimal
 * text, decodes 16 and 32 pixel images from them and gives each icon a TREE_ICON number. Icons are
 * keyed by file name without folder. The fixture gives each test a fresh temporary folder and
 * writes generated icon files into it. The tests follow data from file to model to saved XML and
 * back. They also cover the older element form that holds only a path, damaged or oversized input,
 * and loading from XML writing nothing to disk.
 */
#include "model/ElementId.h"
#include "model/ProjectIcons.h"
#include "model/XmlProject.h"
#include "model/StartupDirectory.h"

#include "ElementXmlTestSupport.h"
#include "IconFileSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testsupport::MakeIco;

const uint32_t kRed = 0xFFCC1020;
const uint32_t kBlue = 0xFF2040E0;

class ProjectIconsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name holds the process id and the test name, so parallel runs and separate
        // tests do not share files; anything left from an earlier run is removed first.
        dir_ = fs::path(::testing::TempDir()) /
               ("modeld_icons_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Creates the parent folders, writes the bytes and returns the full path as the model's string
    // type; an empty byte list gives an empty file.
    zqString Write(const std::string& relative, const std::vector<unsigned char>& bytes)
    {
        const fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return zqString(CString::FromUtf8(path.string()));
    }

    // Lists every path under the test folder, so two listings are equal only if no file or folder
    // was added or removed in between.
    std::set<fs::path> Listing() const
    {
        std::set<fs::path> all;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            all.insert(entry.path());
        return all;
    }

    fs::path dir_;
};

// Checks that both images exist at 16 and 32 pixels and samples a centre pixel of each for the
// expected colour.
void ExpectImages(const CXmlIcon* icon, uint32_t smallColour, uint32_t largeColour)
{
    ASSERT_NE(icon, nullptr);
    const CIconImage* small = icon->GetSmallIcon();
    const CIconImage* large = icon->GetLargeIcon();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->GetWidth(), 16);
    EXPECT_EQ(small->GetHeight(), 16);
    EXPECT_EQ(large->GetWidth(), 32);
    EXPECT_EQ(large->GetHeight(), 32);
    EXPECT_EQ(small->GetPixel(8, 8), smallColour);
    EXPECT_EQ(large->GetPixel(16, 16), largeColour);
}

} // namespace

TEST_F(ProjectIconsTest, EmbedsBytesAndRenumbersByNameOnReload)
{
    const std::vector<unsigned char> bBytes = MakeIco({{16, kRed}, {32, kBlue}});
    // The file holds only a 48 pixel image, so both required sizes come from scaling it, and the
    // blue centre survives.
    const std::vector<unsigned char> aBytes = MakeIco({{48, kBlue}});  // both sizes scaled
    CXmlProjectIcons icons;
    CXmlIcon* b = icons.AddIcon(Write("one/b.ico", bBytes));
    CXmlIcon* a = icons.AddIcon(Write("two/a.ico", aBytes));
    ASSERT_TRUE(a && b);
    // Numbers follow the order of adding, so b, added first, gets 0001.
    EXPECT_EQ(b->GetId(), L"TREE_ICON_0001");
    EXPECT_EQ(a->GetId(), L"TREE_ICON_0002");
    EXPECT_EQ(b->GetFileName(), L"b.ico");
    EXPECT_EQ(b->GetHexData(), EncodeIconHexData(bBytes));
    // Two hex digits per byte with no separators.
    EXPECT_EQ(b->GetHexData().GetLength(), static_cast<int>(2 * bBytes.size()));
    EXPECT_EQ(b->GetHexData().Left(12), L"000001000200");
    EXPECT_NE(b->GetHexData().Find(L"2010CCFF"), -1);  // a red pixel, upper-case digits
    ExpectImages(b, kRed, kBlue);
    ExpectImages(a, kBlue, kBlue);

    ReloadedElement file = SaveAndReload(icons);
    ASSERT_TRUE(file.Root());
    // The save writes icons in name order, a before b, each as a FileName child followed by one
    // CDATA section of hex.
    EXPECT_TRUE(file.FileHolds("<ProjectIcons><Icon><FileName>a.ico</FileName><![CDATA["));
    EXPECT_TRUE(file.FileHolds("]]></Icon><Icon><FileName>b.ico</FileName><![CDATA[" +
                               EncodeIconHexData(bBytes).ToUtf8() + "]]></Icon></ProjectIcons>"));

    CXmlProjectIcons read;
    read.AddIcon(Write("c.ico", bBytes));  // dropped by the reader's Clear
    read.BuildFromXml(file.Root());
    ASSERT_EQ(read.GetIcons()->size(), 2u);
    // Reading assigns numbers in file order, which is name order, so a now gets 0001 and b 0002;
    // the ids from before the save are not kept.
    EXPECT_EQ(read.GetIconId(L"a.ico"), L"TREE_ICON_0001");
    EXPECT_EQ(read.GetIconId(L"b.ico"), L"TREE_ICON_0002");
    EXPECT_EQ(read.GetIconId(L"c.ico"), L"");
    ExpectImages(read.GetIcon(L"b.ico"), kRed, kBlue);
    ExpectImages(read.GetIcon(L"a.ico"), kBlue, kBlue);

    // Written back byte for byte.
    const zqString out = zqString(CString::FromUtf8((dir_ / "out.ico").string()));
    // The stored hex decodes back to exactly the original file bytes.
    ASSERT_TRUE(read.GetIcon(L"b.ico")->SaveToIconFile(out));
    std::vector<unsigned char> again;
    std::ifstream in((dir_ / "out.ico").string(), std::ios::binary);
    again.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(again, bBytes);
}

TEST_F(ProjectIconsTest, AddRemoveAndLookupRules)
{
    const std::vector<unsigned char> bytes = MakeIco({{16, kRed}, {32, kRed}});
    CXmlProjectIcons icons;
    CXmlIcon* first = icons.AddIcon(Write("x/icon.ico", bytes));
    ASSERT_NE(first, nullptr);
    // Same file name in another folder (not even existing): the stored icon.
    EXPECT_EQ(icons.AddIcon(zqString(CString::FromUtf8((dir_ / "nowhere" / "icon.ico").string()))), first);
    // Lookup by name is case-sensitive: ICON.ico and Icon.ico find nothing.
    EXPECT_EQ(icons.GetIcon(L"ICON.ico"), nullptr);
    EXPECT_EQ(icons.GetIconId(L"Icon.ico"), L"");

    // Files that are no icon store nothing and use no number.
    EXPECT_EQ(icons.AddIcon(Write("text.ico", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'c', 'o', 'n'})), nullptr);
    // A non-icon file, an empty one and a missing one each return null; the count stays 1 and the
    // next success still gets 0002.
    EXPECT_EQ(icons.AddIcon(Write("empty.ico", {})), nullptr);
    EXPECT_EQ(icons.AddIcon(zqString(CString::FromUtf8((dir_ / "missing.ico").string()))), nullptr);
    EXPECT_EQ(icons.GetIcons()->size(), 1u);

    CXmlIcon* second = icons.AddIcon(Write("second.ico", bytes));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetId(), L"TREE_ICON_0002");
    // Removing an unknown name is ignored.
    icons.RemoveIcon(L"absent.ico");
    icons.RemoveIcon(L"icon.ico");
    EXPECT_EQ(icons.GetIcons()->size(), 1u);
    // After icon.ico, numbered 0001, is removed, the next icon gets 0003, so numbers are not
    // reused while the list lives.
    EXPECT_EQ(icons.AddIcon(Write("third.ico", bytes))->GetId(), L"TREE_ICON_0003");

    // Clear empties the list and restarts numbering at 0001.
    icons.Clear();
    EXPECT_TRUE(icons.GetIcons()->empty());
    EXPECT_EQ(icons.NextIconId(), L"TREE_ICON_0001");
}

TEST_F(ProjectIconsTest, ReadsOlderFormAndDuplicateNames)
{
    const std::vector<unsigned char> bytes = MakeIco({{16, kBlue}, {32, kRed}});
    const zqString path = Write("old/legacy.ico", bytes);
    const zqString hex = EncodeIconHexData(MakeIco({{16, kRed}, {32, kRed}}));
    // The first Icon uses the older form, a full path as text, which is read from disk; dup.ico
    // then appears twice, and the lower-case icon element is skipped.
    auto document = ParseXml("<ProjectIcons><Icon>" + path.ToUtf8() + "</Icon>" +
                             "<Icon><FileName>dup.ico</FileName><![CDATA[00]]></Icon>" +
                             "<icon><FileName>skipped.ico</FileName></icon>" +
                             "<Icon><fileNAME>dup.ico</fileNAME><![CDATA[" + hex.ToUtf8() + "]]></Icon>" +
                             "</ProjectIcons>");
    CXmlProjectIcons icons;
    icons.BuildFromXml(document->DocumentElement());
    // Two icons remain: legacy.ico and a single dup.ico.
    ASSERT_EQ(icons.GetIcons()->size(), 2u);
    CXmlIcon* legacy = icons.GetIcon(L"legacy.ico");
    ASSERT_NE(legacy, nullptr);
    // The older form ends with its bytes as hex, the same as an icon added from a file.
    EXPECT_EQ(legacy->GetHexData(), EncodeIconHexData(bytes));
    ExpectImages(legacy, kBlue, kRed);
    // The later dup.ico replaces the earlier one, which held a single byte, and its number ends as
    // 0003, so it takes a new number rather than the first entry's.
    EXPECT_EQ(icons.GetIconId(L"dup.ico"), L"TREE_ICON_0003");
    ExpectImages(icons.GetIcon(L"dup.ico"), kRed, kRed);
}

TEST_F(ProjectIconsTest, LoadingWritesNothingAndDamagedHexGivesNoImage)
{
    // The names and bytes come from the file; reading them must not touch the disk.
    fs::create_directories(dir_ / "start" / "tmp");
    // The startup folder moves inside the test folder, with its tmp folder made above, so any file
    // the reader wrote there would show up in the listing.
    const zqString previous = GetStartupDirectory();
    SetStartupDirectory(zqString(CString::FromUtf8((dir_ / "start").string())));
    const std::set<fs::path> before = Listing();

    const std::string good = EncodeIconHexData(MakeIco({{16, kRed}, {32, kRed}})).ToUtf8();
    struct Case {
        std::string fileName;
        std::string hex;
        const wchar_t* key;
        bool images;
    } cases[] = {
        {"..\\..\\escape.ico", good, L"escape.ico", true},
        {"../up.ico", good, L"up.ico", true},
        {"odd.ico", good.substr(0, good.size() - 1), L"odd.ico", false},
        {"nonhex.ico", good.substr(0, 10) + "G1" + good.substr(12), L"nonhex.ico", false},
        {"lower.ico", "0a0b", L"lower.ico", false},  // hex, but no icon
        {"none.ico", "", L"none.ico", false},
    };
    // File names that climb folders keep only their last part; hex of odd length, hex with a
    // non-hex pair, or hex that is no icon gives no images, but the hex text is kept exactly as
    // read.
    for (const Case& c : cases) {
        auto document = ParseXml("<Icon><FileName>" + c.fileName + "</FileName><![CDATA[" + c.hex + "]]></Icon>");
        CXmlIcon icon;
        icon.BuildFromXml(document->DocumentElement());
        EXPECT_EQ(icon.GetFileName(), c.key) << c.fileName;
        EXPECT_EQ(icon.GetHexData(), CString::FromUtf8(c.hex)) << c.fileName;
        EXPECT_EQ(icon.GetSmallIcon() != nullptr, c.images) << c.fileName;
        EXPECT_EQ(icon.GetLargeIcon() != nullptr, c.images) << c.fileName;
    }
    // Nothing was added or removed under the test folder while reading.
    EXPECT_EQ(Listing(), before);
    SetStartupDirectory(previous);

    // Damaged hex is never written out as a truncated icon.
    CXmlIcon damaged;
    // ABC has odd length, so decoding fails and the save returns false without creating a file.
    damaged.BuildFromXml(ParseXml("<Icon><FileName>d.ico</FileName><![CDATA[ABC]]></Icon>")->DocumentElement());
    EXPECT_FALSE(damaged.SaveToIconFile(zqString(CString::FromUtf8((dir_ / "d.ico").string()))));
    EXPECT_FALSE(fs::exists(dir_ / "d.ico"));

    std::vector<unsigned char> bytes{1};
    // Upper and lower case digits decode alike, and the output vector is replaced, not appended
    // to.
    EXPECT_TRUE(DecodeIconHexData(L"00fFA9", bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0x00, 0xFF, 0xA9}));
    // A space makes decoding fail and leaves the vector empty.
    EXPECT_FALSE(DecodeIconHexData(L"0 12", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(ProjectIconsTest, NamesOrderByUtf16CodeUnits)
{
    // U+1F600 is D83D DE00 in UTF-16: after U+4E2D, before U+FFFD.
    const std::string hex = EncodeIconHexData(MakeIco({{16, kRed}})).ToUtf8();
    std::string xml = "<ProjectIcons>";
    // The four names are read in one order; the reload writes them sorted and numbers them in that
    // sorted order.
    for (const char* name : {"\xef\xbf\xbd.ico", "\xf0\x9f\x98\x80.ico", "\xe4\xb8\xad.ico", "z.ico"})
        xml += std::string("<Icon><FileName>") + name + "</FileName><![CDATA[" + hex + "]]></Icon>";
    CXmlProjectIcons icons;
    icons.BuildFromXml(ParseXml(xml + "</ProjectIcons>")->DocumentElement());
    CXmlProjectIcons reloaded;
    reloaded.BuildFromXml(SaveAndReload(icons).Root());
    std::vector<std::wstring> names;
    for (const auto& [name, icon] : *reloaded.GetIcons())
        names.push_back(name.str() + L" " + icon->GetId().str());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"z.ico TREE_ICON_0001", L"\u4E2D.ico TREE_ICON_0002",
                                                L"\U0001F600.ico TREE_ICON_0003", L"\uFFFD.ico TREE_ICON_0004"}));
}

TEST_F(ProjectIconsTest, OlderFormPathsThatDoNotLoadAreKeptAndBoundedInSize)
{
    // Beyond any icon: refused unread (the file is sparse, its size costs no disk).
    const fs::path huge = dir_ / "huge.ico";
    {
        std::vector<unsigned char> head = MakeIco({{16, kRed}});
        std::ofstream(huge, std::ios::binary).write(reinterpret_cast<const char*>(head.data()),
                                                    static_cast<std::streamsize>(head.size()));
    }
    // The file starts with a real icon but is one byte past MaxIconFileBytes, so its size alone
    // refuses it.
    fs::resize_file(huge, MaxIconFileBytes + 1);
    const std::string missing = (dir_ / "missing.ico").string();
    // A file too large, an endless device, a missing file and a Windows path each fail to load.
    for (const std::string& path : {huge.string(), std::string("/dev/zero"), missing, std::string("C:\\old\\x.ico")}) {
        const std::string element = "<Icon>" + path + "</Icon>";
        CXmlIcon icon;
        icon.BuildFromXml(ParseXml(element)->DocumentElement());
        EXPECT_EQ(icon.GetFileName(), L"") << path;
        EXPECT_EQ(icon.GetHexData(), L"") << path;
        EXPECT_EQ(icon.GetSmallIcon(), nullptr) << path;
        // Each leaves name, hex and images empty, and a direct LoadFromIconFile on the path fails
        // too.
        EXPECT_FALSE(icon.LoadFromIconFile(CString::FromUtf8(path))) << path;
        // Written back as it was, so that a save loses no path.
        EXPECT_TRUE(SaveAndReload(icon).FileHolds(element)) << path;
    }
    CXmlProjectIcons icons;
    // AddIcon applies the same size limit.
    EXPECT_EQ(icons.AddIcon(CString::FromUtf8(huge.string())), nullptr);

    // Once the file loads, the icon takes the current form.
    CXmlIcon icon;
    const std::string path = (dir_ / "later.ico").string();
    // The path is read before the file exists; the file is then written and loaded by an explicit
    // call.
    icon.BuildFromXml(ParseXml("<Icon>" + path + "</Icon>")->DocumentElement());
    Write("later.ico", MakeIco({{16, kRed}, {32, kRed}}));
    ASSERT_TRUE(icon.LoadFromIconFile(CString::FromUtf8(path)));
    // After a successful load the save writes FileName and CDATA instead of the path.
    EXPECT_TRUE(SaveAndReload(icon).FileHolds("<Icon><FileName>later.ico</FileName><![CDATA["));
}

TEST_F(ProjectIconsTest, ALargeIconSavesAndLoadsAgain)
{
    // 5 MB of icon file are 10 MB of hexadecimal text in one CDATA section.
    std::vector<unsigned char> bytes = MakeIco({{16, kRed}, {32, kBlue}});
    // The bytes past the generated images are padding of 0x5A, and the images still decode from
    // the padded file.
    bytes.resize(5 * 1024 * 1024, 0x5A);
    ResetElementCounter();
    CXmlProject project;
    ASSERT_NE(project.GetProjectIcons()->AddIcon(Write("large.ico", bytes)), nullptr);
    const zqString path = zqString(CString::FromUtf8((dir_ / "large.xml").string()));
    // The whole project goes through a real file, so the large CDATA section passes the full save
    // and parse path.
    ASSERT_TRUE(project.SaveToXmlFile(path));

    CXmlProject loaded;
    // On failure the parser's error text is printed.
    ASSERT_TRUE(loaded.LoadFromXmlFile(path)) << loaded.GetParseErrorText().ToUtf8();
    const CXmlIcon* icon = loaded.GetProjectIcons()->GetIcon(L"large.ico");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetHexData(), EncodeIconHexData(bytes));
    ExpectImages(icon, kRed, kBlue);
}
