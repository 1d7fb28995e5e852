// The settings checks both DLL targets share for the names of the files a run
// writes (icons, class files, the project's folder) and for the paths it
// writes into batch files.
#include "generation/GenerationChecks.h"
#include "generation/SettingsRefusalSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "model/MainDialog.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gentest;

namespace {

// Each case pairs a name with the fault text WindowsFileNameFault returns, empty meaning none.
// Device names match on the part before the first dot, in any case, with trailing spaces ignored
// ("nul .ico"). COM and LPT count only with a single digit, including 0 and superscript one, so
// com10 and console pass. An inner ".." passes, but a name of only dots does not.
TEST(WindowsFileNames, FaultsAreNamed)
{
    const std::wstring plain = L" is not a plain file name";
    const std::wstring codepage = L" holds a character that Windows-1252 cannot represent";
    const std::wstring device = L" is a name Windows reserves for a device";
    const std::wstring end = L" ends in a dot or a space";
    const struct {
        const wchar_t* name;
        std::wstring fault;
    } cases[] = {
        {L"icon.ico", L""},
        {L"a..b.ico", L""},
        {L"console.ico", L""},
        {L"com10.ico", L""},
        {L"\u00e9t\u00e9.ico", L""},
        {L"", plain},
        {L"..", plain},
        {L"a\tb.ico", plain},
        {L"a:b.ico", plain},
        {L"a\\b.ico", plain},
        {L"a*.ico", plain},
        {L"\u4e2d.ico", codepage},
        {L"con", device},
        {L"CON.ico", device},
        {L"nul.tar.gz", device},
        {L"Prn.ico", device},
        {L"aux", device},
        {L"com1.ico", device},
        {L"LPT9", device},
        {L"lpt0.txt", device},
        {L"com\u00b9.ico", device},
        {L"nul .ico", device},
        {L"icon.", end},
        {L"icon.ico ", end},
    };
    // The name is printed as UTF-8 so a failure shows which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(WindowsFileNameFault(c.name).str(), c.fault) << zqString(c.name).ToUtf8();
}

TEST(FileNameChecks, NamesWindowsRefusesAreRefusedWithTheirElement)
{
    auto icons = [](Project& p) {
        // In the library's order, which is the order of the lines.
        p.SetIcons({"..", "COM9.ico", "Nul", "a\tb.ico", "a:b.ico", "con.ico", "lpt1.txt.ico", "ok.ico", "x ", "x.",
                    "\xe4\xb8\xad.ico"});
        // Builds the expected refusal line, quoting the id the project gave the icon with that
        // name.
        const auto line = [&](const wchar_t* name, const wchar_t* fault) {
            return L"Icon " + p.IconId(name) + L": the file name \"" + name + L"\"" + fault + L".";
        };
        const wchar_t* plain = L" is not a plain file name";
        const wchar_t* device = L" is a name Windows reserves for a device";
        const wchar_t* end = L" ends in a dot or a space";
        // ok.ico is the only name with no line, since it is a valid file name.
        return std::vector<std::wstring>{line(L"..", plain),
                                         line(L"COM9.ico", device),
                                         line(L"Nul", device),
                                         line(L"a\tb.ico", plain),
                                         line(L"a:b.ico", plain),
                                         line(L"con.ico", device),
                                         line(L"lpt1.txt.ico", device),
                                         line(L"x ", end),
                                         line(L"x.", end),
                                         line(L"\u4e2d.ico",
                                              L" holds a character that Windows-1252 cannot represent")};
    };
    // Each case sets up the project for one target and returns the refusal lines expected for it.
    // The icon cases run the same setup against both targets.
    const RefusalCase cases[] = {
        {"C++: icon file names", Target::Cpp, icons},
        {"ATL: icon file names", Target::Atl, icons},
        {"C++: a main dialog icon from elsewhere",
         Target::Cpp,
         [](Project& p) {
             // Only the file name after the last backslash is checked; the message quotes both the
             // full path and that name.
             p.project.GetMainDialog()->SetIconFileName(L"C:\\Icons\\aux.ico");
             return std::vector<std::wstring>{
                 L"Main dialog icon \"C:\\Icons\\aux.ico\": the file name \"aux.ico\" is a name Windows reserves "
                 L"for a device."};
         }},
        {"C++: a prefix naming a device",
         Target::Cpp,
         [](Project& p) {
             p.settings->SetClassPrefix(L"CON");
             return std::vector<std::wstring>{L"Class prefix \"CON\" is a name Windows reserves for a device."};
         }},
        {"ATL: a prefix naming a device",
         Target::Atl,
         [](Project& p) {
             p.settings->SetClassPrefix(L"lpt1");
             return std::vector<std::wstring>{L"Class prefix \"lpt1\" is a name Windows reserves for a device."};
         }},
        {"C++: a class whose files name a device",
         Target::Cpp,
         [](Project& p) {
             // Trace: prefix C plus class name OM1 gives the file name COM1, a device name,
             // although neither part is one on its own.
             p.settings->SetClassPrefix(L"C");
             p.server->SetName(L"OM1");
             return std::vector<std::wstring>{L"Class OM1 (element " + p.server->GetId().str() +
                                              L") gives the file name COM1, which Windows reserves for a device."};
         }},
        {"ATL: a class named CON",
         Target::Atl,
         [](Project& p) {
             // The ATL registry script's file name here is CON, the class name itself.
             p.server->SetName(L"CON");
             return std::vector<std::wstring>{L"The registry script of class CON (element " + p.server->GetId().str() +
                                              L") gives the file name CON, which Windows reserves for a device."};
         }},
    };
    for (const RefusalCase& c : cases)
        ExpectRefused(c);
}

// cmd expands %VAR% and runs what follows & or |, between double quotes too.
TEST(FileNameChecks, PathsInBatchFilesHoldNoCharacterCmdReads)
{
    // The suffix the refusal messages end with for batch-file paths.
    const std::wstring batch = L" holds one of the characters % & | < > ^.";
    std::vector<RefusalCase> cases;
    // Each of the six texts is tried as the post-build path for both targets. For the C++ target
    // it is also appended to the generation path.
    for (const wchar_t* text : {L"%PATH%", L"a&b", L"a|b", L"a^b", L"a<b", L"a>b"}) {
        const std::wstring path = std::wstring(L"C:\\Out\\") + text;
        // The lambda copies path and text, since the loop variables are gone by the time
        // ExpectRefused calls it.
        cases.push_back({"C++: post-build path", Target::Cpp, [=](Project& p) {
                             p.settings->SetPostBuildPath(zqString(path.c_str()));
                             return std::vector<std::wstring>{L"Post-build path" + batch};
                         }});
        cases.push_back({"ATL: post-build path", Target::Atl, [=](Project& p) {
                             p.settings->SetPostBuildPath(zqString(path.c_str()));
                             return std::vector<std::wstring>{L"Post-build path" + batch};
                         }});
        cases.push_back({"C++: generation path", Target::Cpp, [=](Project& p) {
                             p.settings->SetGenerationPath(p.settings->GetGenerationPath() + text);
                             return std::vector<std::wstring>{L"Generation path" + batch};
                         }});
    }
    for (const RefusalCase& c : cases)
        ExpectRefused(c);

    // The ATL target's batches name the generation path only relative to
    // the project: there it may hold them.
    TempFolder temp;
    // An ATL project whose generation path holds an ampersand, which the ATL check must accept.
    Project p(temp, Target::Atl);
    p.settings->SetGenerationPath(temp.Text("gen&more"));
    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    // The result of Generate is not checked; the second report alone shows whether the settings
    // check passed.
    manager.Generate(CString::FromUtf8(SourceRoot().string()), &p.project);
    // Guards the index below: without a second report, reading reports[1] would be out of range.
    ASSERT_GE(listener.reports.size(), 2u);
    EXPECT_EQ(listener.reports[1], Done(L"Settings checked."));
}

} // namespace
