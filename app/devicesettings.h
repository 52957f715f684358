#pragma once

#include <QString>
#include <QStringList>

namespace fenra {
namespace GlobalElements {

// Every fixed device path and value of the panel lives here. Without command-line
// options the panel uses the device's values; a development machine can move the
// serial device, the /home/pi tree and the display-button port with
//   --serial-port DEVICE   --root DIR   --button-port PORT
class DeviceSettings
{
public:
    static constexpr const char* defaultSerialPort = "/dev/ttyAMA0";
    static constexpr const char* homeDir = "/home/pi";
    static constexpr quint16 defaultButtonPort = 6666;
    static constexpr quint32 defaultServiceCode = 5917;

    // Serial device of the line to the furnace controller.
    static QString serialPort();
    // TCP port of the display-button channel (listening on loopback only).
    static quint16 buttonPort();
    // Service code the PIN pad accepts until the furnace sends another.
    static quint32 serviceCode();

    // Maps a device path below /home/pi to the path used in this run: unchanged on
    // the device, below the --root folder on a development machine.
    static QString path(const QString& devicePath);
    static QString rootDir(); // empty on the device

    // The fixed places below /home/pi.
    static QString downloadsDir();         // /home/pi/Downloads
    static QString programDir();           // /home/pi/Downloads/build
    static QString translationsDir();      // /home/pi/Downloads/translations
    static QString updateFile();           // /home/pi/Downloads/outfile.txt
    static QString unpackScript();         // /home/pi/Downloads/decode_and_unzip_lin.py
    static QString makeExecutableScript(); // /home/pi/Downloads/makeExecutable.py
    static QString startScript();          // /home/pi/autostartUserinterface.sh
    static QString displayButtonScript();  // /home/pi/DispOn/dispOn.py
    static QString qrScript();             // /home/pi/Downloads/qrgen.py
    // Public key of the update signature. When this file exists, the unpack script
    // installs signed update archives only.
    static QString updateKeyFile();        // /home/pi/update_public_key.pem
    // Written by a new program on trial once it is healthy (HealthMark); the
    // start script keeps the new program only then.
    static QString healthMarkFile();       // /home/pi/Downloads/update_healthy
    // Written when the service technician allows the next update to install an
    // older version than the one running; the unpack script removes it.
    static QString updateAllowOlderFile(); // /home/pi/Downloads/update_allow_older
    // One file per firing (FiringRecordStore).
    static QString recordsDir();           // /home/pi/records
    // The lab view: the status of the running firing the web server hands out
    // (in a folder of its own: the server serves this one file of it), and the
    // technician's switch ("on" or "off", written by the service page; a path
    // unit of the package starts or stops the server when it changes).
    static QString labViewStatusFile();    // /home/pi/labview/status.json
    static QString labViewSwitchFile();    // /home/pi/.furnacepanel-labview
    // Setting of /etc/default/furnacepanel that the unit hands the panel:
    // "on" or "off" decide for the service page's switch; empty or anything
    // else leaves the decision to the switch.
    static constexpr const char* labViewVariable = "FURNACE_LABVIEW";
    // Port the web server of the lab view listens on (its packaged configuration).
    static constexpr quint16 labViewPort = 80;
    // One of the panel's own fonts, as scripts/install-fonts puts it.
    static QString panelFontFile();        // /usr/local/share/fonts/furnacepanel/Montserrat-Regular.ttf
    // Environment variable in which the start script hands a new program the
    // stamp of its trial.
    static constexpr const char* trialVariable = "FURNACEPANEL_TRIAL";

    // Reads the command line (argv[0] first). Returns false with a message for an
    // unknown option, a missing or a bad value; the settings are unchanged then.
    static bool parseArguments(const QStringList& arguments, QString* error);
    static QString usage(const QString& programName);

    // Back to the device's values (used by tests).
    static void reset();
    static void setSerialPort(const QString& device);
    static void setRootDir(const QString& dir);
    static void setButtonPort(quint16 port);
};

} // namespace GlobalElements
} // namespace fenra
