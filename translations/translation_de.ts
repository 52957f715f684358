<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Chart</name>
    <message>
        <location filename="../programs/chart.ui" line="+20"/>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>DateForm</name>
    <message>
        <location filename="../widgets/dateform.cpp" line="+13"/>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../popups/popup.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Argon oder Zirkon?</source>
        <translation>Argon oder Zirkon?</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zirkon</source>
        <translation>Zirkon</translation>
    </message>
</context>
<context>
    <name>PopupArgonFailure</name>
    <message>
        <location filename="../popups/popupArgonFailure.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Überprüfung der Argon Versorgung
fehlgeschlagen.

Bitte die Anschlüsse und Eingangsdruck
überprüfen und den Prozess neu starten.</source>
        <translation>Überprüfung der Argonversorgung
fehlgeschlagen.

Bitte die Anschlüsse und den Eingangsdruck
überprüfen und den Prozess neu starten.</translation>
    </message>
</context>
<context>
    <name>PopupDeleteFailureList</name>
    <message>
        <location filename="../popups/popupDeleteFailureList.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Fehlerliste wird endgültig gelöscht!</source>
        <translation>Fehlerliste wird endgültig gelöscht!</translation>
    </message>
</context>
<context>
    <name>PopupDeleteProgram</name>
    <message>
        <location filename="../popups/popupDeleteProgram.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Programm wird endgültig gelöscht!</source>
        <translation>Programm wird endgültig gelöscht!</translation>
    </message>
</context>
<context>
    <name>PopupFailure</name>
    <message>
        <location filename="../popups/popupfailure.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>PopupLicense</name>
    <message>
        <location filename="../popups/popupLicense.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;p { margin-top: 0px; margin-bottom: 10px; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Montserrat&apos;; font-size:12pt; color:#53585b;&quot;&gt;
&lt;p&gt;This program uses Qt version 5.15.&lt;/p&gt;
&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;
&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;
&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;
&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;
&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;
&lt;p&gt;Please see qt.io/licensing for an overview of Qt licensing.&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd and other contributors.&lt;/p&gt;
&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;
&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See qt.io for more information.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;p { margin-top: 0px; margin-bottom: 10px; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Montserrat&apos;; font-size:12pt; color:#53585b;&quot;&gt;
&lt;p&gt;Dieses Programm verwendet Qt Version 5.15.&lt;/p&gt;
&lt;p&gt;Qt ist ein C++-Toolkit für die plattformübergreifende Anwendungsentwicklung.&lt;/p&gt;
&lt;p&gt;Qt bietet Portabilität aus einer einzigen Quelle für alle wichtigen Desktop-Betriebssysteme. Es ist außerdem für Embedded Linux und andere eingebettete und mobile Betriebssysteme verfügbar.&lt;/p&gt;
&lt;p&gt;Qt ist unter mehreren Lizenzmodellen erhältlich, die auf die Bedürfnisse der verschiedenen Nutzer zugeschnitten sind.&lt;/p&gt;
&lt;p&gt;Qt unter der kommerziellen Lizenzvereinbarung eignet sich für die Entwicklung proprietärer bzw. kommerzieller Software, deren Quellcode nicht an Dritte weitergegeben werden soll oder die die Bedingungen der GNU (L)GPL aus anderen Gründen nicht erfüllen kann.&lt;/p&gt;
&lt;p&gt;Qt unter der GNU (L)GPL eignet sich für die Entwicklung von Qt-Anwendungen, sofern die Bedingungen der jeweiligen Lizenzen eingehalten werden können.&lt;/p&gt;
&lt;p&gt;Eine Übersicht über die Lizenzierung von Qt finden Sie unter qt.io/licensing.&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd und andere Mitwirkende.&lt;/p&gt;
&lt;p&gt;Qt und das Qt-Logo sind Marken der The Qt Company Ltd.&lt;/p&gt;
&lt;p&gt;Qt ist ein Produkt der The Qt Company Ltd, das als Open-Source-Projekt entwickelt wird. Weitere Informationen finden Sie unter qt.io.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupLostStart</name>
    <message>
        <location filename="../popups/popupLostStart.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>PopupOverrideProg</name>
    <message>
        <location filename="../popups/popupOverrideProg.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Programm wird überschrieben!</source>
        <translation>Programm wird überschrieben!</translation>
    </message>
</context>
<context>
    <name>PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>PopupQuitProgram</name>
    <message>
        <location filename="../popups/popupQuitProgram.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Programm wird endgültig gelöscht!</source>
        <translation>Nicht gespeicherte Eingaben gehen verloren!</translation>
    </message>
</context>
<context>
    <name>PopupSettings</name>
    <message>
        <location filename="../popups/popupSettings.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Das Gerät wird auf Werkseinstellungen zurückgesetzt!</source>
        <translation>Das Gerät wird auf Werkseinstellungen zurückgesetzt!</translation>
    </message>
</context>
<context>
    <name>PopupStop</name>
    <message>
        <location filename="../popups/popupStop.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Prozess wird abgebrochen!</source>
        <translation>Prozess wird abgebrochen!</translation>
    </message>
</context>
<context>
    <name>PopupTempWarning</name>
    <message>
        <location filename="../popups/popupTempWarning.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PopupTimeAdjust</name>
    <message>
        <location filename="../popups/popupTimeAdjust.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>DATUM &amp; UHRZEIT</source>
        <translation>DATUM &amp; UHRZEIT</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(TT.MM.JJJJ)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(HH:MM)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupUSB</name>
    <message>
        <location filename="../popups/popupUSB.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>TimerPopup</name>
    <message>
        <location filename="../popups/timerpopup.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>STARTZEIT EINSTELLEN</source>
        <translation>STARTZEIT EINSTELLEN</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(TT.MM.JJJJ)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(HH:MM)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>fenra::GlobalElements::NewProgram</name>
    <message>
        <location filename="../programs/new_program.cpp" line="+25"/>
        <source>Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.</source>
        <translation>Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</source>
        <translation>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programm sichern</source>
        <translation>Programm sichern</translation>
    </message>
</context>
<context>
    <name>fenra::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+230"/>
        <location line="+14"/>
        <source>Gerätedaten</source>
        <translation>Gerätedaten</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Systemtest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hauptmenü</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favoriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme</source>
        <translation>Meine Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feste Programme</source>
        <translation>Feste Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+235"/>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp; Uhrzeit</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neues Programm</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Programme</source>
        <translation>Serviceprogramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filteroptionen</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB Stick erkannt</source>
        <translation>USB-Stick erkannt</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-144"/>
        <source>Typ + Baureihe:</source>
        <translation>Typ + Baureihe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seriennummer:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Hardwareversion:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Softwareversion:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Betriebsstunden:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_usb.cpp" line="+52"/>
        <source>Firmware Aktualisierung</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Firmware Aktualisierung...
  Bitte warten...</source>
        <translation>  Firmware-Aktualisierung...
  Bitte warten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration aktualisieren</source>
        <translation>Konfiguration aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Konfiguration aktualisieren...
  Bitte warten...</source>
        <translation>  Konfiguration aktualisieren...
  Bitte warten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme laden</source>
        <translation>Meine Programme laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden geladen.
  Bitte warten...</source>
        <translation>  Meine Programme werden geladen.
  Bitte warten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme sichern</source>
        <translation>Meine Programme sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden gesichert.
  Bitte warten...</source>
        <translation>  Meine Programme werden gesichert.
  Bitte warten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten sichern</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Daten sichern.
  Bitte warten...</source>
        <translation>  Daten sichern.
  Bitte warten...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Erfolgreich.</source>
        <translation>  Erfolgreich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Fehlgeschlagen.</source>
        <translation>  Fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  USB-Stick entfernt.</source>
        <translation>  USB-Stick entfernt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Unbekannter Zustand des USB-Sticks.</source>
        <translation>  Unbekannter Zustand des USB-Sticks.</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow.ui" line="+142"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+1111"/>
        <location line="+27"/>
        <location line="+69"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-780"/>
        <source>Service-PIN:</source>
        <translation>Service-PIN:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+92"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-88"/>
        <source>Lizenz</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="+154"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-24"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+250"/>
        <source>Neues Programm</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hersteller</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+299"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+3"/>
        <source>Programm löschen</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Programm ändern</source>
        <translation>Programm ändern</translation>
    </message>
    <message>
        <location line="-336"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-49"/>
        <source>Typ + Baureihe:</source>
        <translation>Typ + Baureihe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Seriennummer:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Hardwareversion:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Softwareversion:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Betriebsstunden:</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Favoriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code erzeugen</source>
        <translation>QR-Code erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tür öffnen/schließen</source>
        <translation>Tür öffnen/schließen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-141"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+2"/>
        <source>Service Programme</source>
        <translation>Serviceprogramme</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <location line="+11"/>
        <source>Filteroptionen</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp;&amp; Uhrzeit</source>
        <translation>Datum &amp;&amp; Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Gerätedaten</source>
        <translation>Gerätedaten</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Werkseinstellungen</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemtest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downgrade erlauben</source>
        <translation>Downgrade erlauben</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-2"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+14"/>
        <source>Meine Programme</source>
        <translation>Meine Programme</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <source>Feste Programme</source>
        <translation>Feste Programme</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Datum &amp;&amp; Uhrzeit einstellen</source>
        <translation>Datum &amp;&amp; Uhrzeit einstellen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler löschen</source>
        <translation>Fehler löschen</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_service.cpp" line="+124"/>
        <source>Systemtest wiederholen</source>
        <translation>Systemtest wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türmechanik</source>
        <translation>Türmechanik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heizsystem</source>
        <translation>Heizsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlsystem</source>
        <translation>Kühlsystem</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_process.cpp" line="+197"/>
        <source>Restzeit: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Ohne Ergebnis beendet</source>
        <translation>Ohne Ergebnis beendet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vortrocknen</source>
        <translation>Vortrocknen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abkühlen</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Abkühlen auf Segment %1</source>
        <translation>Abkühlen auf Segment %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Aufheizen auf Segment %1</source>
        <translation>Aufheizen auf Segment %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Halten Segment %1</source>
        <translation>Halten Segment %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_programpages.cpp" line="+184"/>
        <source>Autostart:</source>
        <translation>Autostart:</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Geschätztes Ende, ohne Abkühlzeit</source>
        <translation>Geschätztes Ende, ohne Abkühlzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschätztes Ende, mit Abkühlzeit</source>
        <translation>Geschätztes Ende, mit Abkühlzeit</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-39"/>
        <location filename="../mainwindow/recordscontroller.cpp" line="+208"/>
        <source>Brennprotokolle</source>
        <translation>Brennprotokolle</translation>
    </message>
    <message>
        <location filename="../mainwindow/recordscontroller.cpp" line="-1"/>
        <location line="+48"/>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+48"/>
        <source>Verlauf</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</source>
        <translation>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</source>
        <translation>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</source>
        <translation>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schritt %1 von %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vergangen</source>
        <translation>%1 vergangen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halten noch %1</source>
        <translation>Halten noch %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-85"/>
        <source>Aktive Sprache: %1</source>
        <translation>Aktive Sprache: %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_labview.cpp" line="+47"/>
        <source>Laboransicht</source>
        <translation>Laboransicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kein Netzwerk</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_furnacewatch.cpp" line="+147"/>
        <source>Ofen antwortet nicht</source>
        <translation>Ofen antwortet nicht</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::RecordsView</name>
    <message>
        <location filename="../mainwindow/recordsview.cpp" line="+556"/>
        <source>Abgeschlossen</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehlgeschlagen</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestoppt</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Ergebnis</source>
        <translation>Ohne Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung verloren</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unterbrochen</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läuft</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+48"/>
        <location line="+44"/>
        <source>Brennprotokolle</source>
        <translation>Brennprotokolle</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dauer</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QR-Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+58"/>
        <source>%1&#xa0;min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>%1&#xa0;h %2&#xa0;min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ergebnis: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende: %1</source>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::TemperatureTimeChart</name>
    <message>
        <location line="-385"/>
        <source>Soll %1 · Ist %2</source>
        <translation>Soll %1 · Ist %2</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Soll</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ist</source>
        <translation>Ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jetzt</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupLostStart</name>
    <message>
        <location filename="../popups/popupLostStart.cpp" line="+17"/>
        <source>Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet nicht. Erneut einstellen?</source>
        <translation>Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet nicht. Erneut einstellen?</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.cpp" line="+47"/>
        <source>Image Viewer</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Displaying QR Code</source>
        <translation>Fehler beim Anzeigen des QR-Codes</translation>
    </message>
</context>
</TS>
