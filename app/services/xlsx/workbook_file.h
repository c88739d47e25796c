#pragma once

#include <QByteArray>
#include <QString>

// Where written workbooks go: the user's documents folder, never over an existing file.
namespace WorkbookFile {

// The documents folder, created when missing. Throws XlsxWriteError when there is none.
QString documentsFolder();

// The first name in the folder that is not taken: "Name.xlsx", then "Name (2).xlsx", "Name (3).xlsx" ...
QString freePath(const QString &folder, const QString &fileName);

// Writes the bytes into the documents folder under the first free name through QSaveFile, readable by
// the user alone, and returns the full path. Empty bytes are a failure: nothing is written.
QString saveNew(const QString &fileName, const QByteArray &bytes);

} // namespace WorkbookFile
