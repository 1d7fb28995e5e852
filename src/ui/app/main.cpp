// The pellacor program: the desktop tool, optionally on the project file
// named as its argument.
#include "platform/FileReplace.h"
#include "ui/app/PellacorApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Under a file-size limit a save or a generation fails like one on a full
    // disk, with its message, instead of ending the tool with unsaved work.
    pellacor::IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellacor"));
    CPellacorApp pellacor;
    if (!pellacor.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
