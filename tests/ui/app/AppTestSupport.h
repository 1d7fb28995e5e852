// What the application tests share: fakes for the prompt and picker seams,
// and a started tool in a scratch folder of its own.
#pragma once

#include "TestSupport.h"
#include "model/StartupDirectory.h"
#include "ui/app/MainFrame.h"
#include "ui/app/PellacorApp.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/UserPrompt.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

namespace apptest {

// Records every message box and answers from a queue (Ok, or Cancel for a
// question, when the queue is empty).
class FakePrompt : public IUserPrompt {
public:
    struct Message {
        QString text;
        QString caption;
        PromptButtons buttons;
    };
    PromptAnswer MessageBox(QWidget*, const QString& text, const QString& caption, PromptButtons buttons,
                            PromptIcon) override
    {
        messages.push_back({text, caption, buttons});
        if (!answers.empty()) {
            const PromptAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    std::vector<Message> messages;
    std::deque<PromptAnswer> answers;
};

// Hands out the queued paths; an empty queue means the user cancelled.
class FakeFilePicker : public IFilePicker {
public:
    QString GetOpenFileName(QWidget*, const QString&, const FileFilter& filter) override
    {
        filters.push_back(filter.filter);
        return Next();
    }
    QString GetOpenFileNameIn(QWidget* owner, const QString& title, const QString& startFolder,
                              const FileFilter& filter) override
    {
        startFolders.push_back(startFolder);
        return GetOpenFileName(owner, title, filter);
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString& suggested, const FileFilter& filter) override
    {
        filters.push_back(filter.filter);
        suggestions.push_back(suggested);
        return Next();
    }
    QString Next()
    {
        ++calls;
        if (paths.empty())
            return QString();
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }
    std::deque<QString> paths;
    std::vector<QString> suggestions;
    std::vector<QString> filters;
    std::vector<QString> startFolders;
    int calls = 0;
};

inline QString QPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The tool started with `arguments` from a fresh current directory, with its
// profile in that folder and the fakes installed.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp_.Path().empty());
        previousDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(temp_.Path());
        SetStartupDirectory(zqString());
        previousPrompt_ = SetUserPrompt(&prompt);
        previousPicker_ = SetFilePicker(&picker);
        profile_ = std::make_unique<QSettings>(QPath(Dir() / "profile.ini"), QSettings::IniFormat);
    }
    void TearDown() override
    {
        app_.reset();
        profile_.reset();
        SetUserPrompt(previousPrompt_);
        SetFilePicker(previousPicker_);
        SetStartupDirectory(zqString());
        std::filesystem::current_path(previousDirectory_);
    }

    bool Start(const QStringList& arguments = {})
    {
        app_ = std::make_unique<CPellacorApp>(profile_.get());
        return app_->InitInstance(arguments);
    }
    // A second start reading the same profile.
    void Restart(const QStringList& arguments = {})
    {
        app_.reset();
        profile_->sync();
        ASSERT_TRUE(Start(arguments));
    }

    const std::filesystem::path& Dir() const { return temp_.Path(); }
    QString PathOf(const char* name) const { return QPath(Dir() / name); }
    static QString SamplePath() { return QPath(testsupport::SourceRoot() / "examples" / "Sample.xml"); }

    CPellacorApp& App() { return *app_; }
    CMainFrame& Frame() { return *app_->GetMainFrame(); }
    CProjectDoc& Doc() { return *app_->GetDocument(); }
    QSettings& Profile() { return *profile_; }
    void Trigger(int command) { Frame().GetCommand(command)->trigger(); }

    FakePrompt prompt;
    FakeFilePicker picker;

private:
    testsupport::TempFolder temp_{"pellacor-app"};
    std::filesystem::path previousDirectory_;
    IUserPrompt* previousPrompt_ = nullptr;
    IFilePicker* previousPicker_ = nullptr;
    std::unique_ptr<QSettings> profile_;
    std::unique_ptr<CPellacorApp> app_;
};

}  // namespace apptest

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
