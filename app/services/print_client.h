#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// What the desktop's printing plugin offers; both false when the plugin is missing.
struct PrintCapabilities {
    bool print = false;
    bool share = false;
};

// The app's side of the printing plugin: the PDF preview prints through it.
class PrintClient {
public:
    static QCoro::Task<PrintCapabilities> capabilities();
    // True once the document went to the printer; false when the user cancelled, the document was
    // refused or there is no printing plugin. An error reply throws PlatformChannelError.
    static QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName);
    // Hands the document to the platform's share sheet as a file of that name; true once it was shared.
    static QCoro::Task<bool> sharePdf(QByteArray pdf, QString fileName);
};
