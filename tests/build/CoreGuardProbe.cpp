// Compiled as the core library is: this include must stop the build.
#include <QtCore/QString>
#include <QtWidgets/QWidget>

QString probe()
{
    return QString();
}
