#pragma once

#include <QString>

#include <stdexcept>

// A PDF that cannot be produced: a font that does not load, a block that fits on no page, a QR payload
// that cannot be encoded. The message reaches the screen that asked for the PDF.
class PdfError : public std::runtime_error {
public:
    explicit PdfError(const QString &message) : std::runtime_error(message.toStdString()), _message(message) {}

    QString message() const { return _message; }

private:
    QString _message;
};
