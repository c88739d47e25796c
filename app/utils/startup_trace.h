#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A test hook on the start-up order: records "begin <step>" and "end <step>" as the steps run and are awaited.
class StartupTrace {
public:
    static void setRecorder(std::function<void(const QString &)> recorder) { recorderRef() = std::move(recorder); }
    static void record(const QString &line)
    {
        if (recorderRef())
            recorderRef()(line);
    }

private:
    static std::function<void(const QString &)> &recorderRef()
    {
        static std::function<void(const QString &)> r;
        return r;
    }
};
