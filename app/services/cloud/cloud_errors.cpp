/*
 * Implements the two cloud exceptions and the helpers that inspect a stored exception by
 * rethrowing it.
 */
#include "cloud_errors.h"

// The base class is initialised first, so message is still intact when its text is copied for
// what(); only then is it moved into the member.
CloudApiException::CloudApiException(QString code, QString message, std::optional<int> statusCode,
                                     std::optional<OrderedJson> details)
    : std::runtime_error(message.toStdString()), code(std::move(code)), message(std::move(message)),
      statusCode(statusCode), details(std::move(details))
{
}

CloudAccountException::CloudAccountException(QString message)
    : std::runtime_error(message.toStdString()), message(std::move(message))
{
}

namespace CloudErrors {

// The pointer must not be null, as rethrowing needs an exception. The cloud errors are caught
// ahead of their base std::exception, which would otherwise take them.
QString textOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudApiException &e) {
        return e.message;
    } catch (const CloudAccountException &e) {
        return e.message;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

bool isCloudError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudApiException &) {
        return true;
    } catch (const CloudAccountException &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace CloudErrors
