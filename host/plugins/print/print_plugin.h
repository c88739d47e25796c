// Plugin 1: prints PDF documents the app has made.
#pragma once

#include <QByteArray>
#include <QString>

class QWindow;

namespace tarvellon::host {
struct PluginRegistrar;
}

#if defined(TARVELLON_PLUGIN_BUILD)
#define TARVELLON_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define TARVELLON_PLUGIN_EXPORT
#endif

TARVELLON_PLUGIN_EXPORT void TarvellonPrintPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar);

namespace tarvellon::plugins {
// Prints every page of the PDF at its own size, asking for the printer in a dialog over parent. In a
// test build with TARVELLON_PRINT_TO_PDF set, no dialog: the pages go to that file.
// Returns false when the document cannot be read or the user cancels.
TARVELLON_PLUGIN_EXPORT bool printPdfDocument(const QByteArray &pdf, const QString &jobName, QWindow *parent = nullptr);
}
