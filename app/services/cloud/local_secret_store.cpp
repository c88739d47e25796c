/*
 * Keeps secrets in the system keychain through QtKeychain jobs. Each operation builds a job of its
 * own, starts it, waits for its finished signal and then reads the outcome from it. Failures are
 * logged with the backend's text and thrown as LocalSecretError, while a missing entry counts as a
 * normal answer when reading or removing.
 */
#include "local_secret_store.h"

#include <QCoroSignal>
#include <QRegularExpression>
#include <QStringDecoder>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// The coroutine resumes inside the job's finished signal, so the job must not be deleted on the
// spot.
struct LaterDelete {
    void operator()(QObject *o) const { o->deleteLater(); }
};

template <typename Job>
std::unique_ptr<Job, LaterDelete> makeJob(const QString &key)
{
    std::unique_ptr<Job, LaterDelete> job(new Job(QString::fromLatin1(LocalSecretStore::kService)));
    // The job's error and data are read after it has finished, so it must not delete itself; the
    // unique_ptr does that.
    job->setAutoDelete(false);
    // Without a keychain the job fails rather than storing plain text.
    job->setInsecureFallback(false);
    job->setKey(LocalSecretStore::sanitizedKey(key));
    return job;
}

QCoro::Task<> runJob(QKeychain::Job *job)
{
    // Set up before the start, so a job that finishes at once is not missed.
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}

// The keychain's own text names the backend's trouble, never the secret.
void logFailure(const char *what, const QKeychain::Job &job)
{
    qWarning("Secret store: %s failed (%d): %s", what, int(job.error()), qPrintable(job.errorString()));
}

} // namespace

QString LocalSecretStore::sanitizedKey(const QString &key)
{
    static const QRegularExpression other(QStringLiteral("[^a-zA-Z0-9_.-]"));
    QString s = key;
    return s.replace(other, QStringLiteral("_"));
}

QCoro::Task<> LocalSecretStore::write(QString key, QString text)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setBinaryData(text.toUtf8());
    auto running = runJob(job.get());
    co_await std::move(running);
    if (job->error() != QKeychain::NoError) {
        logFailure("write", *job);
        throw LocalSecretError("Unable to protect local secret.");
    }
}

QCoro::Task<std::optional<QString>> LocalSecretStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(key);
    auto running = runJob(job.get());
    co_await std::move(running);
    // Tested before the general error, so an absent secret is neither logged nor thrown.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError) {
        logFailure("read", *job);
        throw LocalSecretError("Unable to read local secret.");
    }
    const QByteArray bytes = job->binaryData();
    // Stateless, so a sequence cut off at the end is an error instead of being held back for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw LocalSecretError("The local secret is not valid UTF-8.");
    co_return text;
}

QCoro::Task<> LocalSecretStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(key);
    auto running = runJob(job.get());
    co_await std::move(running);
    // Removing what is not there already has the wanted result.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        logFailure("delete", *job);
        throw LocalSecretError("Unable to remove local secret.");
    }
}
