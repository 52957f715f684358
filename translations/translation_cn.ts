<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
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
        <translation>dd/MM/yyyy</translation>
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
        <translation>氩气还是氧化锆？</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Argon</source>
        <translation>氩气</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zirkon</source>
        <translation>氧化锆</translation>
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
        <translation>氩气供应检查
失败。

请检查接口和进气压力，
然后重新启动烧结过程。</translation>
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
        <translation>错误列表将被永久删除！</translation>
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
        <translation>程序将被永久删除！</translation>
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
        <translation>关于 Qt</translation>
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
&lt;p&gt;本程序使用 Qt 5.15 版。&lt;/p&gt;
&lt;p&gt;Qt 是用于跨平台应用程序开发的 C++ 工具包。&lt;/p&gt;
&lt;p&gt;Qt 以单一源代码在所有主流桌面操作系统之间提供可移植性。它也适用于嵌入式 Linux 以及其他嵌入式和移动操作系统。&lt;/p&gt;
&lt;p&gt;Qt 提供多种许可方案，以满足不同用户的需求。&lt;/p&gt;
&lt;p&gt;以商业许可协议授权的 Qt 适用于开发不希望与第三方共享源代码、或因其他原因无法遵守 GNU (L)GPL 条款的专有/商业软件。&lt;/p&gt;
&lt;p&gt;以 GNU (L)GPL 授权的 Qt 适用于开发 Qt 应用程序，前提是您能够遵守相应许可证的条款和条件。&lt;/p&gt;
&lt;p&gt;有关 Qt 许可的概述，请参阅 qt.io/licensing。&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd 及其他贡献者。&lt;/p&gt;
&lt;p&gt;Qt 和 Qt 徽标是 The Qt Company Ltd 的商标。&lt;/p&gt;
&lt;p&gt;Qt 是 The Qt Company Ltd 的产品，作为开源项目开发。更多信息请参阅 qt.io。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>程序将被覆盖！</translation>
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
        <translation>未保存的输入将丢失！</translation>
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
        <translation>设备将恢复出厂设置！</translation>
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
        <translation>烧结过程将被中止！</translation>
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
        <translation>日期和时间</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(日/月/年)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(时:分)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>设置开始时间</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(日/月/年)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(时:分)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>fenra::GlobalElements::NewProgram</name>
    <message>
        <location filename="../programs/new_program.cpp" line="+25"/>
        <source>Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.</source>
        <translation>固定程序和服务程序不能被覆盖。请选择其他名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</source>
        <translation>程序未保存：此名称已被使用。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programm sichern</source>
        <translation>保存程序</translation>
    </message>
</context>
<context>
    <name>fenra::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+230"/>
        <location line="+14"/>
        <source>Gerätedaten</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Systemtest</source>
        <translation>系统测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hauptmenü</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favoriten</source>
        <translation>收藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>程序选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programme</source>
        <translation>程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme</source>
        <translation>我的程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feste Programme</source>
        <translation>固定程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+235"/>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp; Uhrzeit</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neues Programm</source>
        <translation>新建程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Programme</source>
        <translation>服务程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehler</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filteroptionen</source>
        <translation>筛选选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB Stick erkannt</source>
        <translation>检测到U盘</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-144"/>
        <source>Typ + Baureihe:</source>
        <translation>型号 + 系列：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seriennummer:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardwareversion:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Softwareversion:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>运行小时：</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_usb.cpp" line="+52"/>
        <source>Firmware Aktualisierung</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Firmware Aktualisierung...
  Bitte warten...</source>
        <translation>  正在更新固件...
  请稍候...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration aktualisieren</source>
        <translation>更新配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Konfiguration aktualisieren...
  Bitte warten...</source>
        <translation>  正在更新配置...
  请稍候...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme laden</source>
        <translation>载入我的程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden geladen.
  Bitte warten...</source>
        <translation>  正在载入我的程序。
  请稍候...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme sichern</source>
        <translation>保存我的程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden gesichert.
  Bitte warten...</source>
        <translation>  正在保存我的程序。
  请稍候...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten sichern</source>
        <translation>备份数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Daten sichern.
  Bitte warten...</source>
        <translation>  正在备份数据。
  请稍候...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Erfolgreich.</source>
        <translation>  成功。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Fehlgeschlagen.</source>
        <translation>  失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  USB-Stick entfernt.</source>
        <translation>  U盘已拔出。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Unbekannter Zustand des USB-Sticks.</source>
        <translation>  U盘状态未知。</translation>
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
        <translation>服务PIN：</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+92"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-88"/>
        <source>Lizenz</source>
        <translation>许可证</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="+154"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-24"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+250"/>
        <source>Neues Programm</source>
        <translation>新建程序</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hersteller</source>
        <translation>制造商</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+299"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+3"/>
        <source>Programm löschen</source>
        <translation>删除程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Programm ändern</source>
        <translation>编辑程序</translation>
    </message>
    <message>
        <location line="-336"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-49"/>
        <source>Typ + Baureihe:</source>
        <translation>型号 + 系列：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Seriennummer:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Hardwareversion:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Softwareversion:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>运行小时：</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Favoriten</source>
        <translation>收藏</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>程序选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code erzeugen</source>
        <translation>生成二维码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tür öffnen/schließen</source>
        <translation>开/关炉门</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programme</source>
        <translation>程序</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-141"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+2"/>
        <source>Service Programme</source>
        <translation>服务程序</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <location line="+11"/>
        <source>Filteroptionen</source>
        <translation>筛选选项</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp;&amp; Uhrzeit</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Gerätedaten</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Werkseinstellungen</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemtest</source>
        <translation>系统测试</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downgrade erlauben</source>
        <translation>允许降级</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-2"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+14"/>
        <source>Meine Programme</source>
        <translation>我的程序</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <source>Feste Programme</source>
        <translation>固定程序</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Datum &amp;&amp; Uhrzeit einstellen</source>
        <translation>设置日期和时间</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler löschen</source>
        <translation>清除错误</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_service.cpp" line="+124"/>
        <source>Systemtest wiederholen</source>
        <translation>重新测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türmechanik</source>
        <translation>炉门机构</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heizsystem</source>
        <translation>加热系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlsystem</source>
        <translation>冷却系统</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_process.cpp" line="+197"/>
        <source>Restzeit: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Ohne Ergebnis beendet</source>
        <translation>已结束，无结果</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vortrocknen</source>
        <translation>预干燥</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abkühlen</source>
        <translation>冷却</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Abkühlen auf Segment %1</source>
        <translation>降温至第 %1 段</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Aufheizen auf Segment %1</source>
        <translation>升温至第 %1 段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Halten Segment %1</source>
        <translation>第 %1 段保温</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_programpages.cpp" line="+184"/>
        <source>Autostart:</source>
        <translation>预约启动：</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Geschätztes Ende, ohne Abkühlzeit</source>
        <translation>预计结束时间（不含冷却）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschätztes Ende, mit Abkühlzeit</source>
        <translation>预计结束时间（含冷却）</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-39"/>
        <location filename="../mainwindow/recordscontroller.cpp" line="+208"/>
        <source>Brennprotokolle</source>
        <translation>烧结记录</translation>
    </message>
    <message>
        <location filename="../mainwindow/recordscontroller.cpp" line="-1"/>
        <location line="+48"/>
        <source>Kurve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+48"/>
        <source>Verlauf</source>
        <translation>走势</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</source>
        <translation>烧结已中断：%1，%2，无测量记录。请检查修复体。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</source>
        <translation>烧结已中断：%1，%2，%3，第 %4 段。请检查修复体。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</source>
        <translation>烧结已中断：%1，%2，%3。请检查修复体。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schritt %1 von %2</source>
        <translation>第 %1/%2 步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vergangen</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halten noch %1</source>
        <translation>保温剩余 %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-85"/>
        <source>Aktive Sprache: %1</source>
        <translation>当前语言：%1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_labview.cpp" line="+47"/>
        <source>Laboransicht</source>
        <translation>实验室视图</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kein Netzwerk</source>
        <translation>无网络</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_furnacewatch.cpp" line="+147"/>
        <source>Ofen antwortet nicht</source>
        <translation>炉子无响应</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::RecordsView</name>
    <message>
        <location filename="../mainwindow/recordsview.cpp" line="+556"/>
        <source>Abgeschlossen</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehlgeschlagen</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestoppt</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Ergebnis</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung verloren</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unterbrochen</source>
        <translation>已中断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läuft</source>
        <translation>进行中</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+48"/>
        <location line="+44"/>
        <source>Brennprotokolle</source>
        <translation>烧结记录</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm</source>
        <translation>程序</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ergebnis</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dauer</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QR-Code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+58"/>
        <source>%1&#xa0;min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>%1&#xa0;h %2&#xa0;min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ergebnis: %1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>开始：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende: %1</source>
        <translation>结束：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer: %1</source>
        <translation>时长：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::TemperatureTimeChart</name>
    <message>
        <location line="-385"/>
        <source>Soll %1 · Ist %2</source>
        <translation>设定 %1 · 实测 %2</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Soll</source>
        <translation>设定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ist</source>
        <translation>实测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jetzt</source>
        <translation>当前</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>min</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupLostStart</name>
    <message>
        <location filename="../popups/popupLostStart.cpp" line="+17"/>
        <source>Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet nicht. Erneut einstellen?</source>
        <translation>炉子丢失了“%1”的延时启动（%2），程序不会启动。重新设置吗？</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.cpp" line="+47"/>
        <source>Image Viewer</source>
        <translation>图像查看器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Displaying QR Code</source>
        <translation>二维码显示错误</translation>
    </message>
</context>
</TS>
