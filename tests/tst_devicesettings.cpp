// Device paths and values, and the command-line overrides of a development machine.
#include "devicesettings.h"

#include <QtTest>

using fenra::GlobalElements::DeviceSettings;

// Tests the static DeviceSettings, whose values outlive each test function, so every row starts
// from the state that cleanup restores.
class TestDeviceSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and each data row, so the overrides set in one test never show
    // up as the defaults expected in the next.
    void cleanup() { DeviceSettings::reset(); }
    void defaults();
    void overrides();
    void badArguments_data();
    void badArguments();
};

void TestDeviceSettings::defaults()
{
    // The list passed in starts with the program name, and a null error pointer is accepted when
    // the arguments parse.
    QVERIFY(DeviceSettings::parseArguments({"furnacepanel"}, nullptr));
    QCOMPARE(DeviceSettings::serialPort(), QString("/dev/ttyAMA0"));
    QCOMPARE(DeviceSettings::buttonPort(), quint16(6666));
    QCOMPARE(DeviceSettings::serviceCode(), 5917u);
    QCOMPARE(DeviceSettings::updateFile(), QString("/home/pi/Downloads/outfile.txt"));
    QCOMPARE(DeviceSettings::startScript(), QString("/home/pi/autostartUserinterface.sh"));
    QCOMPARE(DeviceSettings::displayButtonScript(), QString("/home/pi/DispOn/dispOn.py"));
    QCOMPARE(DeviceSettings::translationsDir(), QString("/home/pi/Downloads/translations/"));
    QCOMPARE(DeviceSettings::updateKeyFile(), QString("/home/pi/update_public_key.pem"));
    QCOMPARE(DeviceSettings::healthMarkFile(), QString("/home/pi/Downloads/update_healthy"));
    QCOMPARE(DeviceSettings::recordsDir(), QString("/home/pi/records"));
    QCOMPARE(DeviceSettings::labViewStatusFile(), QString("/home/pi/labview/status.json"));
    QCOMPARE(DeviceSettings::labViewSwitchFile(), QString("/home/pi/.furnacepanel-labview"));
}

void TestDeviceSettings::overrides()
{
    // Gives --root a folder that exists, since a root that does not exist is rejected in
    // badArguments.
    QTemporaryDir dir;
    QString error;
    // Both "--option value" and "--option=value" forms are used. The root goes in front of each
    // default path: with root "/tmp/abc/", the default "/home/pi/records" becomes
    // "/tmp/abc/home/pi/records".
    QVERIFY(DeviceSettings::parseArguments(
        {"furnacepanel", "--serial-port", "/dev/pts/7", "--root", dir.path() + "/", "--button-port=16666"}, &error));
    QCOMPARE(DeviceSettings::serialPort(), QString("/dev/pts/7"));
    QCOMPARE(DeviceSettings::buttonPort(), quint16(16666));
    QCOMPARE(DeviceSettings::updateFile(), dir.path() + "/home/pi/Downloads/outfile.txt");
    QCOMPARE(DeviceSettings::qrScript(), dir.path() + "/home/pi/Downloads/qrgen.py");
    QCOMPARE(DeviceSettings::updateKeyFile(), dir.path() + "/home/pi/update_public_key.pem");
    QCOMPARE(DeviceSettings::healthMarkFile(), dir.path() + "/home/pi/Downloads/update_healthy");
    QCOMPARE(DeviceSettings::recordsDir(), dir.path() + "/home/pi/records");
    QCOMPARE(DeviceSettings::labViewStatusFile(), dir.path() + "/home/pi/labview/status.json");
    QCOMPARE(DeviceSettings::labViewSwitchFile(), dir.path() + "/home/pi/.furnacepanel-labview");
}

void TestDeviceSettings::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    // Each row holds one fault on its own; badArguments puts the program name in front.
    QTest::newRow("unknown option") << QStringList{"--verbose"};
    QTest::newRow("missing value") << QStringList{"--serial-port"};
    QTest::newRow("port not a number") << QStringList{"--button-port", "six"};
    // 70000 is above 65535, the largest quint16, and the next row shows that 0 is rejected as
    // well.
    QTest::newRow("port out of range") << QStringList{"--button-port", "70000"};
    QTest::newRow("port zero") << QStringList{"--button-port", "0"};
    QTest::newRow("root missing") << QStringList{"--root", "/nonexistent/folder/xyz"};
    QTest::newRow("positional") << QStringList{"extra"};
}

void TestDeviceSettings::badArguments()
{
    QFETCH(QStringList, args);
    QString error;
    // A failing parse must return false and fill in the error text.
    QVERIFY(!DeviceSettings::parseArguments(QStringList{"furnacepanel"} + args, &error));
    QVERIFY(!error.isEmpty());
    // The default serial port is still in place after the failure.
    QCOMPARE(DeviceSettings::serialPort(), QString("/dev/ttyAMA0")); // unchanged
}

// Runs the tests without a GUI application, since no widgets are created.
QTEST_GUILESS_MAIN(TestDeviceSettings)
#include "tst_devicesettings.moc"
