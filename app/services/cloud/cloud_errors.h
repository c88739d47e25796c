#pragma once

#include "json_body.h"

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

// A failed call of the maker's cloud: its functions or its document database. The text form is the
// message.
class CloudApiException : public std::runtime_error {
public:
    CloudApiException(QString code, QString message, std::optional<int> statusCode = std::nullopt,
                      std::optional<OrderedJson> details = std::nullopt);

    QString code;
    QString message; // English
    std::optional<int> statusCode;
    std::optional<OrderedJson> details;
};

// Linking or refreshing the cloud account failed; the message is meant for the user.
class CloudAccountException : public std::runtime_error {
public:
    explicit CloudAccountException(QString message);
    QString message;
};

namespace CloudErrors {
// The text form of any failure: the message of the two cloud errors, what() of any other.
QString textOf(std::exception_ptr error);
// Whether the failure is one of the two cloud errors.
bool isCloudError(std::exception_ptr error);
} // namespace CloudErrors
