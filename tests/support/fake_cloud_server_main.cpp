// The fake of the online services as a program of its own, for runs of the real program:
//     fake_cloud_server [--version 9.0.0] [--installer FILE] [--forced]
// publishes the version document (with the installer's SHA-256 and link when one is given), prints
// "PORT <n>" and the environment to point the program at it, and serves until killed.
#include "fake_cloud_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString version = QStringLiteral("9.0.0"), installer;
    bool forced = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--version") && i + 1 < args.size())
            version = args[++i];
        else if (args[i] == QLatin1String("--installer") && i + 1 < args.size())
            installer = args[++i];
        else if (args[i] == QLatin1String("--forced"))
            forced = true;
    }
    FakeCloudServer fake;
    if (!fake.listen())
        return 1;
    OrderedJson fields = OrderedJson::object();
    fields["version"] = {{"stringValue", version.toStdString()}};
    fields["release_notes"] = {{"stringValue", "A newer release from the fake server."}};
    fields["force_update"] = {{"booleanValue", forced}};
    if (!installer.isEmpty()) {
        QFile file(installer);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        fields["download_url"] = {{"stringValue", (fake.baseUrl() + "/files/setup.exe").toStdString()}};
        fields["installer_sha256"] = {
            {"stringValue", QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString()}};
        fake.addDiskFile(QStringLiteral("setup.exe"), installer);
    }
    fake.putDocument(QStringLiteral("app_config/windows_version"), fields);
    std::printf("PORT %d\nTARVELLON_FIRESTORE_URL=%s\n", fake.port(), qPrintable(fake.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
