#pragma once

#include "l10n/app_translations.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFileInfo>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

// Runs read(path) on the thread pool and hands its result back on the awaiting thread. A failure
// comes back as its message, since QFuture carries only QException subclasses, and is thrown there
// again as Error(message); running out of memory says the file is too large to read.
template <typename Error, typename Read>
QCoro::Task<std::invoke_result_t<Read &, const QString &>> readFileOnPool(QString path, Read read)
{
    using Result = std::invoke_result_t<Read &, const QString &>;
    static_assert(!std::is_same_v<Result, QString>, "the message and the result must differ in type");
    using Outcome = std::variant<Result, QString>;
    auto future = QtConcurrent::run([path, read = std::move(read)]() mutable -> Outcome {
        try {
            return read(path);
        } catch (const std::bad_alloc &) {
            return AppTranslations::tr("@file is too large to read",
                                       {{QStringLiteral("file"), QFileInfo(path).fileName()}});
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    });
    Outcome outcome = co_await future;
    if (auto *message = std::get_if<QString>(&outcome))
        throw Error(*message);
    co_return std::move(std::get<Result>(outcome));
}
