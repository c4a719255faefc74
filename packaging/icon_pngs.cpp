// Build step: writes the window's icon as PNG files of the sizes given, in the folders of
// the hicolor icon theme (SIDExSIDE/apps), beside the hand-written SVG of the same drawing.
#include <iostream>
#include <string>

#include <QDir>
#include <QImage>
#include <QString>

#include "app/window/app_identity.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: make_icon_pngs OUTPUT_FOLDER SIDE...\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int side = std::stoi(argv[i]);
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        const QString file =
            root.filePath(folder + QLatin1Char('/') + QString::fromLatin1(zarvell::DesktopId) + QStringLiteral(".png"));
        if (!root.mkpath(folder) || !zarvell::AppIconImage(side).save(file)) {
            std::cerr << "make_icon_pngs: cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
