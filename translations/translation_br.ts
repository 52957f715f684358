<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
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
        <translation>Argônio ou zircônia?</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Argon</source>
        <translation>Argônio</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zirkon</source>
        <translation>Zircônia</translation>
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
        <translation>Falha na verificação do
fornecimento de argônio.

Verifique as conexões e a pressão
de entrada e reinicie o processo.</translation>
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
        <translation>A lista de erros será excluída definitivamente!</translation>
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
        <translation>O programa será excluído definitivamente!</translation>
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
        <translation>Sobre o Qt</translation>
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
&lt;p&gt;Este programa usa o Qt versão 5.15.&lt;/p&gt;
&lt;p&gt;Qt é um toolkit C++ para o desenvolvimento de aplicações multiplataforma.&lt;/p&gt;
&lt;p&gt;O Qt oferece portabilidade de código único entre todos os principais sistemas operacionais de desktop. Também está disponível para Linux embarcado e outros sistemas operacionais embarcados e móveis.&lt;/p&gt;
&lt;p&gt;O Qt está disponível sob várias opções de licenciamento, criadas para atender às necessidades de seus diversos usuários.&lt;/p&gt;
&lt;p&gt;O Qt sob o contrato de licença comercial é adequado para o desenvolvimento de software proprietário/comercial cujo código-fonte você não queira compartilhar com terceiros ou que não possa cumprir os termos da GNU (L)GPL.&lt;/p&gt;
&lt;p&gt;O Qt sob a GNU (L)GPL é adequado para o desenvolvimento de aplicações Qt, desde que você possa cumprir os termos e condições das respectivas licenças.&lt;/p&gt;
&lt;p&gt;Consulte qt.io/licensing para uma visão geral do licenciamento do Qt.&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd e outros colaboradores.&lt;/p&gt;
&lt;p&gt;Qt e o logotipo do Qt são marcas comerciais da The Qt Company Ltd.&lt;/p&gt;
&lt;p&gt;O Qt é um produto da The Qt Company Ltd desenvolvido como projeto de código aberto. Consulte qt.io para mais informações.&lt;/p&gt;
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
        <translation>O programa será sobrescrito!</translation>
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
        <translation>Os dados não salvos serão perdidos!</translation>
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
        <translation>O aparelho será restaurado às configurações de fábrica!</translation>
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
        <translation>O processo será interrompido!</translation>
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
        <translation>DATA E HORA</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(DD/MM/AAAA)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Hora:</translation>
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
        <translation>AJUSTAR HORA DE INÍCIO</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(DD/MM/AAAA)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Hora:</translation>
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
        <translation>Programas fixos e de serviço não podem ser sobrescritos. Escolha outro nome.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</source>
        <translation>O programa não foi salvo: este nome já está em uso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programm sichern</source>
        <translation>Salvar programa</translation>
    </message>
</context>
<context>
    <name>fenra::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+230"/>
        <location line="+14"/>
        <source>Gerätedaten</source>
        <translation>Dados do aparelho</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Systemtest</source>
        <translation>Teste do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hauptmenü</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favoriten</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Opções de programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programme</source>
        <translation>Programas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme</source>
        <translation>Meus programas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feste Programme</source>
        <translation>Programas fixos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+235"/>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp; Uhrzeit</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neues Programm</source>
        <translation>Novo programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Programme</source>
        <translation>Programas de serviço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehler</source>
        <translation>Erros</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filteroptionen</source>
        <translation>Opções de filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB Stick erkannt</source>
        <translation>Pen drive detectado</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-144"/>
        <source>Typ + Baureihe:</source>
        <translation>Tipo + série:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seriennummer:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Versão hardware:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Softwareversion:</source>
        <translation>Versão software:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Horas de operação:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_usb.cpp" line="+52"/>
        <source>Firmware Aktualisierung</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Firmware Aktualisierung...
  Bitte warten...</source>
        <translation>  Atualizando firmware...
  Aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration aktualisieren</source>
        <translation>Atualizar config.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Konfiguration aktualisieren...
  Bitte warten...</source>
        <translation>  Atualizando configuração...
  Aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme laden</source>
        <translation>Carregar meus progr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden geladen.
  Bitte warten...</source>
        <translation>  Carregando meus programas.
  Aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme sichern</source>
        <translation>Salvar meus progr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden gesichert.
  Bitte warten...</source>
        <translation>  Salvando meus programas.
  Aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten sichern</source>
        <translation>Backup de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Daten sichern.
  Bitte warten...</source>
        <translation>  Fazendo backup dos dados.
  Aguarde...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Erfolgreich.</source>
        <translation>  Concluído.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Fehlgeschlagen.</source>
        <translation>  Falhou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  USB-Stick entfernt.</source>
        <translation>  Pen drive removido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Unbekannter Zustand des USB-Sticks.</source>
        <translation>  Estado desconhecido do pen drive.</translation>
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
        <translation>PIN de serviço:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+92"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-88"/>
        <source>Lizenz</source>
        <translation>Licença</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="+154"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-24"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+250"/>
        <source>Neues Programm</source>
        <translation>Novo programa</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hersteller</source>
        <translation>Fabricante</translation>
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
        <translation>Excluir programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Programm ändern</source>
        <translation>Editar programa</translation>
    </message>
    <message>
        <location line="-336"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-49"/>
        <source>Typ + Baureihe:</source>
        <translation>Tipo + série:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Seriennummer:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Versão hardware:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Softwareversion:</source>
        <translation>Versão software:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Horas de operação:</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Favoriten</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Einstellungen</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Opções de programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code erzeugen</source>
        <translation>Gerar código QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tür öffnen/schließen</source>
        <translation>Abrir/fechar porta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programme</source>
        <translation>Programas</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-141"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+2"/>
        <source>Service Programme</source>
        <translation>Programas de serviço</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <location line="+11"/>
        <source>Filteroptionen</source>
        <translation>Opções de filtro</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Unidade de temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp;&amp; Uhrzeit</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Gerätedaten</source>
        <translation>Dados do aparelho</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Werkseinstellungen</source>
        <translation>Config. de fábrica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>Erros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemtest</source>
        <translation>Teste do sistema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downgrade erlauben</source>
        <translation>Permitir downgrade</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-2"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+14"/>
        <source>Meine Programme</source>
        <translation>Meus programas</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <source>Feste Programme</source>
        <translation>Programas fixos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Datum &amp;&amp; Uhrzeit einstellen</source>
        <translation>Ajustar data e hora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler löschen</source>
        <translation>Apagar erros</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_service.cpp" line="+124"/>
        <source>Systemtest wiederholen</source>
        <translation>Repetir teste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türmechanik</source>
        <translation>Mecanismo da porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heizsystem</source>
        <translation>Sistema de aquecimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlsystem</source>
        <translation>Sistema de resfriamento</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_process.cpp" line="+197"/>
        <source>Restzeit: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Ohne Ergebnis beendet</source>
        <translation>Encerrado sem resultado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vortrocknen</source>
        <translation>Pré-secagem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abkühlen</source>
        <translation>Resfriamento</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Abkühlen auf Segment %1</source>
        <translation>Resfriando até o segmento %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Aufheizen auf Segment %1</source>
        <translation>Aquecendo até o segmento %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Halten Segment %1</source>
        <translation>Patamar do segmento %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_programpages.cpp" line="+184"/>
        <source>Autostart:</source>
        <translation>Início programado:</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Geschätztes Ende, ohne Abkühlzeit</source>
        <translation>Término estimado, sem resfriamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschätztes Ende, mit Abkühlzeit</source>
        <translation>Término estimado, com resfriamento</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-39"/>
        <location filename="../mainwindow/recordscontroller.cpp" line="+208"/>
        <source>Brennprotokolle</source>
        <translation>Queimas</translation>
    </message>
    <message>
        <location filename="../mainwindow/recordscontroller.cpp" line="-1"/>
        <location line="+48"/>
        <source>Kurve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+48"/>
        <source>Verlauf</source>
        <translation>Evolução</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</source>
        <translation>Queima interrompida: %1, em %2, nenhuma medição registrada. Verifique as restaurações.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</source>
        <translation>Queima interrompida: %1, em %2 a %3 no segmento %4. Verifique as restaurações.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</source>
        <translation>Queima interrompida: %1, em %2 a %3. Verifique as restaurações.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schritt %1 von %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vergangen</source>
        <translation>%1 decorrido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halten noch %1</source>
        <translation>Patamar restante %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-85"/>
        <source>Aktive Sprache: %1</source>
        <translation>Idioma ativo: %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_labview.cpp" line="+47"/>
        <source>Laboransicht</source>
        <translation>Visão laboratório</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kein Netzwerk</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_furnacewatch.cpp" line="+147"/>
        <source>Ofen antwortet nicht</source>
        <translation>O forno não responde</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::RecordsView</name>
    <message>
        <location filename="../mainwindow/recordsview.cpp" line="+556"/>
        <source>Abgeschlossen</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehlgeschlagen</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestoppt</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Ergebnis</source>
        <translation>Sem resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung verloren</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unterbrochen</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läuft</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+48"/>
        <location line="+44"/>
        <source>Brennprotokolle</source>
        <translation>Queimas</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dauer</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QR-Code</source>
        <translation>Código QR</translation>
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
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>Início: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende: %1</source>
        <translation>Fim: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer: %1</source>
        <translation>Duração: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler: %1</source>
        <translation>Erros: %1</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::TemperatureTimeChart</name>
    <message>
        <location line="-385"/>
        <source>Soll %1 · Ist %2</source>
        <translation>Definida %1 · Real %2</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Soll</source>
        <translation>Definida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ist</source>
        <translation>Real</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jetzt</source>
        <translation>Agora</translation>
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
        <translation>O forno perdeu o início programado de “%1” (%2); o programa não vai iniciar. Definir novamente?</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.cpp" line="+47"/>
        <source>Image Viewer</source>
        <translation>Visualizador de imagens</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Displaying QR Code</source>
        <translation>Erro ao exibir o código QR</translation>
    </message>
</context>
</TS>
