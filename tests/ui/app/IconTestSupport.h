// What the icon dialog tests share: .ico files on disk, a project whose
// library holds some of them, and answering a modal dialog from a test.
#pragma once

#include "IconFileSupport.h"
#include "TestSupport.h"
#include "model/ProjectIcons.h"
#include "model/XmlProject.h"
#include "ui/controls/StringConvert.h"

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>

namespace icontest {

namespace fs = std::filesystem;

inline void WriteIco(const fs::path& path, uint32_t argb = 0xFFCC1020)
{
    fs::create_directories(path.parent_path());
    const std::vector<unsigned char> bytes = testsupport::MakeIco({{16, argb}, {32, argb}});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

inline QString QPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A project whose icon library holds a.ico and b.ico, written to a scratch folder.
class IconProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp_.Path().empty());
        for (const char* name : {"a.ico", "b.ico"}) {
            WriteIco(Dir() / "lib" / name);
            ASSERT_NE(project.GetProjectIcons()->AddIcon(ToZqString(QPath(Dir() / "lib" / name))),
                      nullptr);
        }
    }
    const fs::path& Dir() const { return temp_.Path(); }
    bool HasIcon(const wchar_t* name) { return project.GetProjectIcons()->GetIcon(zqString(name)) != nullptr; }

    CXmlProject project;

private:
    testsupport::TempFolder temp_{"pellacor-icons"};
};

// Arms `act` to run on the modal dialog of type Dialog that the caller opens
// next; the dialog must be closed by `act`.
template <typename Dialog>
void AnswerModal(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            act(*dialog);
    });
}

// The list item showing this file name; null when there is none.
inline QListWidgetItem* ItemNamed(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace icontest
