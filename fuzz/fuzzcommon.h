#pragma once

// Shared set-up of the fuzz targets: a Qt application object (timers and
// processes need one; the event loop never runs, so no timer ever fires and no
// script is started), a private temporary folder for every /home/pi path, and a
// silent log (the parsers log every odd item, which would only slow fuzzing).

#include "devicesettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzcommon {

inline void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    app = new QCoreApplication(argc, argv);
    static QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(root.path() + QStringLiteral("/home/pi/Downloads"))) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::abort();
    }
    fenra::GlobalElements::DeviceSettings::setRootDir(root.path());
    if (!std::getenv("FUZZ_VERBOSE"))
        qInstallMessageHandler(quietLog);
}

// Stops the run with a readable message when an invariant does not hold; the
// fuzzer records the input that got here as a crash.
#define FUZZ_CHECK(cond, what)                                                                  \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d): %s\n", #cond, __FILE__, __LINE__, \
                         qPrintable(QString(what)));                                            \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

// The checksum rule of the furnace messages: -(S mod 256) of the item bytes.
inline QString checksumField(const QString& body)
{
    quint32 sum = 0;
    for (const QChar c : body.split(QStringLiteral("$$")).join(QString())) {
        if (c.unicode() <= 255)
            sum += c.unicode();
    }
    return QString::number(-static_cast<int>(sum % 256));
}

} // namespace fuzzcommon
