/*
 * Keeps the panel's run-time settings in one process-wide Values record, which is created with the
 * device defaults on first use. Every path query goes through path(), which adds the optional
 * root. The setters and reset() change the record directly. parseArguments() works on a copy and
 * stores it only after every option has been accepted, so a bad command line changes nothing. The
 * fixed paths are built anew on each call, so they follow a root that is set later.
 */
#include "devicesettings.h"

#include <QDir>

namespace fenra {
namespace GlobalElements {

namespace {
// An empty root means that device paths are used as given. The service code is not stored here.
struct Values {
    QString serialPort = QString::fromLatin1(DeviceSettings::defaultSerialPort);
    QString root;
    quint16 buttonPort = DeviceSettings::defaultButtonPort;
};
Values& values()
{
    // A function-local static is built on the first call, so the defaults are in place even when a
    // setting is read before the options are parsed.
    static Values v;
    return v;
}
} // namespace

QString DeviceSettings::serialPort() { return values().serialPort; }
quint16 DeviceSettings::buttonPort() { return values().buttonPort; }
quint32 DeviceSettings::serviceCode() { return defaultServiceCode; }
QString DeviceSettings::rootDir() { return values().root; }

QString DeviceSettings::path(const QString& devicePath)
{
    // With root /tmp/dev, /home/pi/records becomes /tmp/dev/home/pi/records. The stored root never
    // ends in a slash, so no double slash appears.
    if (values().root.isEmpty())
        return devicePath;
    return values().root + devicePath;
}

QString DeviceSettings::downloadsDir() { return path(QStringLiteral("/home/pi/Downloads")); }
QString DeviceSettings::programDir() { return path(QStringLiteral("/home/pi/Downloads/build")); }
QString DeviceSettings::translationsDir() { return path(QStringLiteral("/home/pi/Downloads/translations/")); }
QString DeviceSettings::updateFile() { return path(QStringLiteral("/home/pi/Downloads/outfile.txt")); }
QString DeviceSettings::unpackScript() { return path(QStringLiteral("/home/pi/Downloads/decode_and_unzip_lin.py")); }
QString DeviceSettings::makeExecutableScript() { return path(QStringLiteral("/home/pi/Downloads/makeExecutable.py")); }
QString DeviceSettings::startScript() { return path(QStringLiteral("/home/pi/autostartUserinterface.sh")); }
QString DeviceSettings::displayButtonScript() { return path(QStringLiteral("/home/pi/DispOn/dispOn.py")); }
QString DeviceSettings::qrScript() { return path(QStringLiteral("/home/pi/Downloads/qrgen.py")); }
QString DeviceSettings::updateKeyFile() { return path(QStringLiteral("/home/pi/update_public_key.pem")); }
QString DeviceSettings::panelFontFile()
{
    // Not passed through path(), so the font path stays the same under --root.
    return QStringLiteral("/usr/local/share/fonts/furnacepanel/Montserrat-Regular.ttf");
}
QString DeviceSettings::healthMarkFile() { return path(QStringLiteral("/home/pi/Downloads/update_healthy")); }
QString DeviceSettings::updateAllowOlderFile()
{
    return path(QStringLiteral("/home/pi/Downloads/update_allow_older"));
}
QString DeviceSettings::recordsDir() { return path(QStringLiteral("/home/pi/records")); }
QString DeviceSettings::labViewStatusFile() { return path(QStringLiteral("/home/pi/labview/status.json")); }
QString DeviceSettings::labViewSwitchFile() { return path(QStringLiteral("/home/pi/.furnacepanel-labview")); }

void DeviceSettings::reset() { values() = Values(); }
void DeviceSettings::setSerialPort(const QString& device) { values().serialPort = device; }
void DeviceSettings::setButtonPort(quint16 port) { values().buttonPort = port; }
void DeviceSettings::setRootDir(const QString& dir)
{
    QString d = dir;
    // Trailing slashes are dropped so that path() can append a path that begins with one. For
    // example, "/tmp/dev//" becomes "/tmp/dev", while "/" and "" leave the root empty, which means
    // no prefix. Unlike --root, the folder is not checked here or made absolute.
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    if (d == QLatin1String("/"))
        d.clear();
    values().root = d;
}

QString DeviceSettings::usage(const QString& programName)
{
    // The first arg() call fills %1 and %2, and the second fills %3 with the port number.
    return QStringLiteral(
               "usage: %1 [--serial-port DEVICE] [--root DIR] [--button-port PORT]\n"
               "  --serial-port DEVICE  serial line to the furnace controller (default %2)\n"
               "  --root DIR            take every /home/pi/... path below DIR (default: none)\n"
               "  --button-port PORT    TCP port of the display-button channel (default %3)\n")
        .arg(programName, QString::fromLatin1(defaultSerialPort))
        .arg(defaultButtonPort);
}

bool DeviceSettings::parseArguments(const QStringList& arguments, QString* error)
{
    Values parsed = values();
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Index 0 is the program name and is skipped. An option given twice keeps its last value.
    for (int i = 1; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        QString value;
        bool inlineValue = false;
        const int eq = option.indexOf(QLatin1Char('='));
        // "--root=/x" is split at the first '=' into option and value. A leading "=" or a single
        // dash does not split, so the whole argument is then checked as an option name.
        if (option.startsWith(QLatin1String("--")) && eq > 0) {
            value = option.mid(eq + 1);
            option = option.left(eq);
            inlineValue = true;
        }
        const bool known = option == QLatin1String("--serial-port") || option == QLatin1String("--root")
                           || option == QLatin1String("--button-port");
        if (!known)
            return fail(QStringLiteral("unknown option: %1").arg(arguments.at(i)));
        if (!inlineValue) {
            // A separate value is taken from the next argument by advancing i. A "--root" at the
            // end of the line fails here.
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("option %1 needs a value").arg(option));
            value = arguments.at(++i);
        }
        // An empty value fails, whether it comes as "--root=" or as an empty next argument.
        if (value.isEmpty())
            return fail(QStringLiteral("option %1 needs a value").arg(option));
        if (option == QLatin1String("--serial-port")) {
            parsed.serialPort = value;
        } else if (option == QLatin1String("--root")) {
            // A relative folder is resolved against the working directory. "/" gives an empty
            // root, just as setRootDir() does.
            QDir dir(value);
            if (!dir.exists())
                return fail(QStringLiteral("--root: folder does not exist: %1").arg(value));
            QString abs = dir.absolutePath();
            parsed.root = abs == QLatin1String("/") ? QString() : abs;
        } else {
            bool ok = false;
            const uint port = value.toUInt(&ok);
            // toUInt rejects signs and trailing text. 0 and values above 65535 are refused, so
            // 70000 fails instead of wrapping to 4464.
            if (!ok || port == 0 || port > 65535)
                return fail(QStringLiteral("--button-port: not a TCP port: %1").arg(value));
            parsed.buttonPort = static_cast<quint16>(port);
        }
    }
    values() = parsed;
    return true;
}

} // namespace GlobalElements
} // namespace fenra
