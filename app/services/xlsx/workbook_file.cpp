/*
 * Saves a finished workbook as a new file: saveNew refuses empty bytes, has the folder found or
 * created, picks a free name and writes there, and the failures it detects are thrown as
 * XlsxWriteError.
 */
#include "workbook_file.h"

#include "xlsx_writer.h"

#include "l10n/app_translations.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace WorkbookFile {

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        throw XlsxWriteError(AppTranslations::tr("No documents folder"));
    if (!QDir().mkpath(folder))
        throw XlsxWriteError(AppTranslations::tr("Cannot create the folder @path", {{QStringLiteral("path"), folder}}));
    return folder;
}

QString freePath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QFileInfo name(fileName);
    const QString stem = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QString path = dir.filePath(fileName);
    // Counting starts at 2 because the plain name is the first: with Stock.xlsx and Stock (2).xlsx
    // present, n goes to 3 and Stock (3).xlsx is returned.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
    return path;
}

QString saveNew(const QString &fileName, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        throw XlsxWriteError(AppTranslations::tr("The workbook came out empty"));
    const QString path = freePath(documentsFolder(), fileName);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw XlsxWriteError(out.errorString());
    // Business data: the user's own file, not the whole machine's.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QSaveFile writes to a temporary file and commit renames it into place, so a failed or short
    // write leaves no partial workbook under the name.
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw XlsxWriteError(out.errorString());
    return path;
}

} // namespace WorkbookFile
