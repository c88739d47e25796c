#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects every debug, info and warning line while it lives (and still prints them), so a test can
// check what reached the log, such as that no secret did.
class MessageCapture {
public:
    MessageCapture() : _previous(qInstallMessageHandler(&MessageCapture::handle)) { current() = this; }
    ~MessageCapture()
    {
        qInstallMessageHandler(_previous);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&_mutex);
        return _lines;
    }
    bool contains(const QString &part) const
    {
        for (const QString &line : lines())
            if (line.contains(part))
                return true;
        return false;
    }
    // The lines that hold any of the texts.
    QStringList linesHoldingAny(const QStringList &texts) const
    {
        QStringList hits;
        for (const QString &line : lines())
            for (const QString &t : texts)
                if (!t.isEmpty() && line.contains(t))
                    hits << line;
        return hits;
    }

private:
    static MessageCapture *&current()
    {
        static MessageCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (MessageCapture *c = current()) {
            {
                QMutexLocker lock(&c->_mutex);
                c->_lines << message;
            }
            if (c->_previous)
                c->_previous(type, context, message);
        }
    }

    QtMessageHandler _previous;
    mutable QMutex _mutex;
    QStringList _lines;
};
