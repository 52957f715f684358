<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="de">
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
        <translation>아르곤 또는 지르코니아?</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Argon</source>
        <translation>아르곤</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zirkon</source>
        <translation>지르코니아</translation>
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
        <translation>아르곤 공급 점검에
실패했습니다.

연결부와 입구 압력을 확인한 후
공정을 다시 시작하십시오.</translation>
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
        <translation>오류 목록이 영구적으로 삭제됩니다!</translation>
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
        <translation>프로그램이 영구적으로 삭제됩니다!</translation>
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
        <translation>Qt 정보</translation>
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
&lt;p&gt;이 프로그램은 Qt 버전 5.15를 사용합니다.&lt;/p&gt;
&lt;p&gt;Qt는 크로스 플랫폼 애플리케이션 개발을 위한 C++ 툴킷입니다.&lt;/p&gt;
&lt;p&gt;Qt는 단일 소스 코드로 모든 주요 데스크톱 운영 체제에서의 이식성을 제공합니다. 임베디드 Linux 및 기타 임베디드 및 모바일 운영 체제에서도 사용할 수 있습니다.&lt;/p&gt;
&lt;p&gt;Qt는 다양한 사용자의 요구에 맞도록 여러 라이선스 옵션으로 제공됩니다.&lt;/p&gt;
&lt;p&gt;상용 라이선스 계약에 따른 Qt는 소스 코드를 제3자와 공유하지 않으려 하거나 GNU (L)GPL 조건을 준수할 수 없는 독점/상용 소프트웨어 개발에 적합합니다.&lt;/p&gt;
&lt;p&gt;GNU (L)GPL에 따른 Qt는 해당 라이선스의 조건을 준수할 수 있는 경우 Qt 애플리케이션 개발에 적합합니다.&lt;/p&gt;
&lt;p&gt;Qt 라이선스 개요는 qt.io/licensing을 참조하십시오.&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd 및 기타 기여자.&lt;/p&gt;
&lt;p&gt;Qt 및 Qt 로고는 The Qt Company Ltd의 상표입니다.&lt;/p&gt;
&lt;p&gt;Qt는 오픈 소스 프로젝트로 개발되는 The Qt Company Ltd의 제품입니다. 자세한 내용은 qt.io를 참조하십시오.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>프로그램을 덮어씁니다!</translation>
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
        <translation>저장하지 않은 입력 내용이 사라집니다!</translation>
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
        <translation>장치가 공장 설정으로 초기화됩니다!</translation>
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
        <translation>공정이 중단됩니다!</translation>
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
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(일.월.년)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(시:분)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>시작 시간 설정</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(일.월.년)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(HH:MM)</source>
        <translation>(시:분)</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>fenra::GlobalElements::NewProgram</name>
    <message>
        <location filename="../programs/new_program.cpp" line="+25"/>
        <source>Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.</source>
        <translation>고정 프로그램과 서비스 프로그램은 덮어쓸 수 없습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</source>
        <translation>프로그램이 저장되지 않았습니다: 이 이름은 이미 사용 중입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programm sichern</source>
        <translation>프로그램 저장</translation>
    </message>
</context>
<context>
    <name>fenra::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+230"/>
        <location line="+14"/>
        <source>Gerätedaten</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Systemtest</source>
        <translation>시스템 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hauptmenü</source>
        <translation>메인 메뉴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favoriten</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>프로그램 옵션</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programme</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme</source>
        <translation>내 프로그램</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feste Programme</source>
        <translation>고정 프로그램</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+235"/>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp; Uhrzeit</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neues Programm</source>
        <translation>새 프로그램</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Programme</source>
        <translation>서비스 프로그램</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehler</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filteroptionen</source>
        <translation>필터 옵션</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB Stick erkannt</source>
        <translation>USB 메모리 감지됨</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-144"/>
        <source>Typ + Baureihe:</source>
        <translation>유형 + 시리즈:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seriennummer:</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardwareversion:</source>
        <translation>하드웨어 버전:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Softwareversion:</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>가동 시간:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_usb.cpp" line="+52"/>
        <source>Firmware Aktualisierung</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Firmware Aktualisierung...
  Bitte warten...</source>
        <translation>  펌웨어 업데이트 중...
  잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration aktualisieren</source>
        <translation>구성 업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Konfiguration aktualisieren...
  Bitte warten...</source>
        <translation>  구성 업데이트 중...
  잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme laden</source>
        <translation>내 프로그램 불러오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden geladen.
  Bitte warten...</source>
        <translation>  내 프로그램을 불러오는 중.
  잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme sichern</source>
        <translation>내 프로그램 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden gesichert.
  Bitte warten...</source>
        <translation>  내 프로그램을 저장하는 중.
  잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten sichern</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Daten sichern.
  Bitte warten...</source>
        <translation>  데이터 백업 중.
  잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Erfolgreich.</source>
        <translation>  완료되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Fehlgeschlagen.</source>
        <translation>  실패했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  USB-Stick entfernt.</source>
        <translation>  USB 메모리가 제거되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Unbekannter Zustand des USB-Sticks.</source>
        <translation>  USB 메모리 상태를 알 수 없습니다.</translation>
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
        <translation>서비스 PIN:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+92"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-88"/>
        <source>Lizenz</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="+154"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-24"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+250"/>
        <source>Neues Programm</source>
        <translation>새 프로그램</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hersteller</source>
        <translation>제조사</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+299"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+3"/>
        <source>Programm löschen</source>
        <translation>프로그램 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Programm ändern</source>
        <translation>프로그램 편집</translation>
    </message>
    <message>
        <location line="-336"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-49"/>
        <source>Typ + Baureihe:</source>
        <translation>유형 + 시리즈:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Seriennummer:</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Hardwareversion:</source>
        <translation>하드웨어 버전:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Softwareversion:</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>가동 시간:</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Favoriten</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>프로그램 옵션</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code erzeugen</source>
        <translation>QR 코드 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tür öffnen/schließen</source>
        <translation>도어 열기/닫기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programme</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-141"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+2"/>
        <source>Service Programme</source>
        <translation>서비스 프로그램</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <location line="+11"/>
        <source>Filteroptionen</source>
        <translation>필터 옵션</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp;&amp; Uhrzeit</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Gerätedaten</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Werkseinstellungen</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemtest</source>
        <translation>시스템 테스트</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downgrade erlauben</source>
        <translation>다운그레이드 허용</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-2"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+14"/>
        <source>Meine Programme</source>
        <translation>내 프로그램</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <source>Feste Programme</source>
        <translation>고정 프로그램</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Datum &amp;&amp; Uhrzeit einstellen</source>
        <translation>날짜 및 시간 설정</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler löschen</source>
        <translation>오류 삭제</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_service.cpp" line="+124"/>
        <source>Systemtest wiederholen</source>
        <translation>테스트 재실행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türmechanik</source>
        <translation>도어 기구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heizsystem</source>
        <translation>가열 시스템</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlsystem</source>
        <translation>냉각 시스템</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_process.cpp" line="+197"/>
        <source>Restzeit: %1</source>
        <translation>남은 시간: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Ohne Ergebnis beendet</source>
        <translation>결과 없이 종료됨</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vortrocknen</source>
        <translation>예비 건조</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abkühlen</source>
        <translation>냉각</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Abkühlen auf Segment %1</source>
        <translation>세그먼트 %1까지 냉각</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Aufheizen auf Segment %1</source>
        <translation>세그먼트 %1까지 가열</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Halten Segment %1</source>
        <translation>세그먼트 %1 유지</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_programpages.cpp" line="+184"/>
        <source>Autostart:</source>
        <translation>예약 시작:</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Geschätztes Ende, ohne Abkühlzeit</source>
        <translation>예상 종료 (냉각 시간 제외)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschätztes Ende, mit Abkühlzeit</source>
        <translation>예상 종료 (냉각 시간 포함)</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-39"/>
        <location filename="../mainwindow/recordscontroller.cpp" line="+208"/>
        <source>Brennprotokolle</source>
        <translation>소성 기록</translation>
    </message>
    <message>
        <location filename="../mainwindow/recordscontroller.cpp" line="-1"/>
        <location line="+48"/>
        <source>Kurve</source>
        <translation>곡선</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+48"/>
        <source>Verlauf</source>
        <translation>추이</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</source>
        <translation>소성 중단: %1, %2, 기록된 측정값 없음. 보철물을 확인하십시오.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</source>
        <translation>소성 중단: %1, %2, %3, 세그먼트 %4. 보철물을 확인하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</source>
        <translation>소성 중단: %1, %2, %3. 보철물을 확인하십시오.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schritt %1 von %2</source>
        <translation>단계 %1/%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vergangen</source>
        <translation>경과 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halten noch %1</source>
        <translation>유지 남은 시간 %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-85"/>
        <source>Aktive Sprache: %1</source>
        <translation>현재 언어: %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_labview.cpp" line="+47"/>
        <source>Laboransicht</source>
        <translation>랩 뷰</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kein Netzwerk</source>
        <translation>네트워크 없음</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_furnacewatch.cpp" line="+147"/>
        <source>Ofen antwortet nicht</source>
        <translation>퍼니스 응답 없음</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::RecordsView</name>
    <message>
        <location filename="../mainwindow/recordsview.cpp" line="+556"/>
        <source>Abgeschlossen</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehlgeschlagen</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestoppt</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Ergebnis</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung verloren</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unterbrochen</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läuft</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+48"/>
        <location line="+44"/>
        <source>Brennprotokolle</source>
        <translation>소성 기록</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ergebnis</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dauer</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QR-Code</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+58"/>
        <source>%1&#xa0;min</source>
        <translation>%1 분</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>%1&#xa0;h %2&#xa0;min</source>
        <translation>%1 시간 %2 분</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ergebnis: %1</source>
        <translation>결과: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>시작: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende: %1</source>
        <translation>종료: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer: %1</source>
        <translation>소요 시간: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::TemperatureTimeChart</name>
    <message>
        <location line="-385"/>
        <source>Soll %1 · Ist %2</source>
        <translation>설정 %1 · 실측 %2</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Soll</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ist</source>
        <translation>실측</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jetzt</source>
        <translation>현재</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>min</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupLostStart</name>
    <message>
        <location filename="../popups/popupLostStart.cpp" line="+17"/>
        <source>Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet nicht. Erneut einstellen?</source>
        <translation>퍼니스가 “%1”의 예약 시작(%2)을 잃었습니다. 프로그램이 시작되지 않습니다. 다시 설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.cpp" line="+47"/>
        <source>Image Viewer</source>
        <translation>이미지 뷰어</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Displaying QR Code</source>
        <translation>QR 코드 표시 오류</translation>
    </message>
</context>
</TS>
