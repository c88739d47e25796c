// Build step: the program icon in the sizes of the hicolor icon theme, scaled from the one large image.
//   icon_sizes <source.png> <out folder> <size>...  writes <out>/<n>x<n>/apps/tarvellon.png
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_sizes <source.png> <out folder> <size>...\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int n = QByteArray(argv[i]).toInt();
        if (n <= 0 || n > source.width()) {
            std::fprintf(stderr, "icon_sizes: bad size %s\n", argv[i]);
            return 1;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(n);
        const QImage scaled = source.scaled(n, n, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(dir) || !scaled.save(dir + QStringLiteral("/tarvellon.png"), "PNG")) {
            std::fprintf(stderr, "icon_sizes: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
