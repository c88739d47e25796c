#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// Reads produced PDFs back with poppler and zbar, independently of the code that wrote them.
class PdfProbe {
public:
    explicit PdfProbe(const QByteArray &pdf) : _file(_dir.filePath(QStringLiteral("probe.pdf")))
    {
        QFile f(_file);
        if (f.open(QIODevice::WriteOnly))
            f.write(pdf);
    }

    QString file() const { return _file; }

    static QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // pdftotext -layout of one page (1-based) or of all pages (0).
    QString text(int page = 0) const
    {
        QStringList args{QStringLiteral("-layout")};
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return run(QStringLiteral("pdftotext"), args << _file << QStringLiteral("-"));
    }

    // The text with runs of white space made single spaces, for matching phrases across columns.
    QString flatText(int page = 0) const { return text(page).simplified(); }

    int pages() const { return info(QStringLiteral("Pages")).toInt(); }

    // Width and height in points of one page, as pdfinfo reads them.
    QSizeF pageSize(int page = 1) const
    {
        const QString out = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                           QStringLiteral("-l"), QString::number(page), _file});
        const QRegularExpression re(QStringLiteral("Page +%1 size: +([0-9.]+) x ([0-9.]+) pts").arg(page));
        const auto m = re.match(out);
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    // The embedded font names without their subset prefix, one per row of pdffonts.
    QStringList fonts() const
    {
        QStringList names;
        const QStringList lines = run(QStringLiteral("pdffonts"), {_file}).split(QLatin1Char('\n'));
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (cols.isEmpty())
                continue;
            QString name = cols.first();
            const qsizetype plus = name.indexOf(QLatin1Char('+'));
            if (plus == 6)
                name = name.mid(7);
            names << name + (lines[i].contains(QLatin1String(" yes ")) ? QString() : QStringLiteral(" (not embedded)"));
        }
        return names;
    }

    // Renders one page and decodes every QR code on it with zbarimg.
    QStringList qrCodes(int page = 1, int dpi = 150) const
    {
        const QString prefix = _dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), _file, prefix});
        const QString out = run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                                            prefix + QStringLiteral(".png")});
        QStringList codes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return codes;
    }

private:
    QString info(const QString &key) const
    {
        const QString out = run(QStringLiteral("pdfinfo"), {_file});
        const QRegularExpression re(QStringLiteral("^%1: +(.*)$").arg(key), QRegularExpression::MultilineOption);
        return re.match(out).captured(1).trimmed();
    }

    QTemporaryDir _dir;
    QString _file;
};
