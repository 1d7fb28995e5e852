// The pellacor program: the desktop tool, optionally on the project file
// named as its argument.
#include "ui/app/PellacorApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellacor"));
    CPellacorApp pellacor;
    if (!pellacor.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
