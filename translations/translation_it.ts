<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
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
        <translation>Argon o zirconia?</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zirkon</source>
        <translation>Zirconia</translation>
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
        <translation>Verifica dell&apos;alimentazione di argon
non riuscita.

Controllare i collegamenti e la pressione
in ingresso e riavviare il processo.</translation>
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
        <translation>L&apos;elenco errori verrà eliminato definitivamente!</translation>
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
        <translation>Il programma verrà eliminato definitivamente!</translation>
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
        <translation>Informazioni su Qt</translation>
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
&lt;p&gt;Questo programma utilizza Qt versione 5.15.&lt;/p&gt;
&lt;p&gt;Qt è un toolkit C++ per lo sviluppo di applicazioni multipiattaforma.&lt;/p&gt;
&lt;p&gt;Qt offre la portabilità di un unico codice sorgente su tutti i principali sistemi operativi desktop. È disponibile anche per Linux embedded e altri sistemi operativi embedded e mobili.&lt;/p&gt;
&lt;p&gt;Qt è disponibile con diverse opzioni di licenza pensate per soddisfare le esigenze dei suoi vari utenti.&lt;/p&gt;
&lt;p&gt;Qt con licenza commerciale è adatto allo sviluppo di software proprietario/commerciale il cui codice sorgente non si desidera condividere con terzi o che non può altrimenti rispettare i termini della GNU (L)GPL.&lt;/p&gt;
&lt;p&gt;Qt con licenza GNU (L)GPL è adatto allo sviluppo di applicazioni Qt, a condizione di poter rispettare i termini e le condizioni delle rispettive licenze.&lt;/p&gt;
&lt;p&gt;Per una panoramica delle licenze Qt consultare qt.io/licensing.&lt;/p&gt;
&lt;p&gt;Copyright (C) 2020 The Qt Company Ltd e altri collaboratori.&lt;/p&gt;
&lt;p&gt;Qt e il logo Qt sono marchi di The Qt Company Ltd.&lt;/p&gt;
&lt;p&gt;Qt è un prodotto di The Qt Company Ltd sviluppato come progetto open source. Per maggiori informazioni consultare qt.io.&lt;/p&gt;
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
        <translation>Il programma verrà sovrascritto!</translation>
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
        <translation>I dati non salvati andranno persi!</translation>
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
        <translation>Il dispositivo verrà ripristinato alle impostazioni di fabbrica!</translation>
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
        <translation>Il processo verrà interrotto!</translation>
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
        <translation>DATA E ORA</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(GG/MM/AAAA)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Ora:</translation>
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
        <translation>IMPOSTA ORA DI AVVIO</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(DD/MM/JJJJ)</source>
        <translation>(GG/MM/AAAA)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Uhrzeit:</source>
        <translation>Ora:</translation>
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
        <translation>I programmi fissi e di assistenza non possono essere sovrascritti. Scegliere un altro nome.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.</source>
        <translation>Il programma non è stato salvato: questo nome è già in uso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programm sichern</source>
        <translation>Salva programma</translation>
    </message>
</context>
<context>
    <name>fenra::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+230"/>
        <location line="+14"/>
        <source>Gerätedaten</source>
        <translation>Dati dispositivo</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Systemtest</source>
        <translation>Test di sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hauptmenü</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Opzioni programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programme</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme</source>
        <translation>I miei programmi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feste Programme</source>
        <translation>Programmi fissi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+235"/>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp; Uhrzeit</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neues Programm</source>
        <translation>Nuovo programma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Programme</source>
        <translation>Programmi assistenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehler</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filteroptionen</source>
        <translation>Opzioni filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB Stick erkannt</source>
        <translation>Chiavetta USB rilevata</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-144"/>
        <source>Typ + Baureihe:</source>
        <translation>Tipo + serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seriennummer:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Softwareversion:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Ore di esercizio:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_usb.cpp" line="+52"/>
        <source>Firmware Aktualisierung</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Firmware Aktualisierung...
  Bitte warten...</source>
        <translation>  Aggiornamento firmware...
  Attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration aktualisieren</source>
        <translation>Aggiorna config.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Konfiguration aktualisieren...
  Bitte warten...</source>
        <translation>  Aggiornamento configurazione...
  Attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme laden</source>
        <translation>Carica i miei progr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden geladen.
  Bitte warten...</source>
        <translation>  Caricamento dei miei programmi.
  Attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meine Programme sichern</source>
        <translation>Salva i miei progr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Meine Programme werden gesichert.
  Bitte warten...</source>
        <translation>  Salvataggio dei miei programmi.
  Attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten sichern</source>
        <translation>Backup dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Daten sichern.
  Bitte warten...</source>
        <translation>  Backup dei dati.
  Attendere prego...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Erfolgreich.</source>
        <translation>  Completato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Fehlgeschlagen.</source>
        <translation>  Non riuscito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  USB-Stick entfernt.</source>
        <translation>  Chiavetta USB rimossa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Unbekannter Zustand des USB-Sticks.</source>
        <translation>  Stato sconosciuto della chiavetta USB.</translation>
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
        <translation>PIN assistenza:</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+92"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-88"/>
        <source>Lizenz</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="+154"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-24"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+250"/>
        <source>Neues Programm</source>
        <translation>Nuovo programma</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Hersteller</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+299"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+3"/>
        <source>Programm löschen</source>
        <translation>Elimina programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Programm ändern</source>
        <translation>Modifica programma</translation>
    </message>
    <message>
        <location line="-336"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-49"/>
        <source>Typ + Baureihe:</source>
        <translation>Tipo + serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Seriennummer:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Hardwareversion:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Softwareversion:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="+1"/>
        <source>Betriebsstunden:</source>
        <translation>Ore di esercizio:</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programmoptionen</source>
        <translation>Opzioni programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code erzeugen</source>
        <translation>Genera codice QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tür öffnen/schließen</source>
        <translation>Apri/chiudi porta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programme</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-141"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+2"/>
        <source>Service Programme</source>
        <translation>Programmi assistenza</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <location line="+11"/>
        <source>Filteroptionen</source>
        <translation>Opzioni filtro</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatureinheit</source>
        <translation>Unità di temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum &amp;&amp; Uhrzeit</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Gerätedaten</source>
        <translation>Dati dispositivo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Werkseinstellungen</source>
        <translation>Impost. di fabbrica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>Errori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemtest</source>
        <translation>Test di sistema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downgrade erlauben</source>
        <translation>Consenti downgrade</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_lists.cpp" line="-2"/>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+14"/>
        <source>Meine Programme</source>
        <translation>I miei programmi</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="+1"/>
        <source>Feste Programme</source>
        <translation>Programmi fissi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Datum &amp;&amp; Uhrzeit einstellen</source>
        <translation>Imposta data e ora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler löschen</source>
        <translation>Cancella errori</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_service.cpp" line="+124"/>
        <source>Systemtest wiederholen</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türmechanik</source>
        <translation>Meccanica porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heizsystem</source>
        <translation>Sistema di riscaldamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlsystem</source>
        <translation>Sistema di raffreddamento</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_process.cpp" line="+197"/>
        <source>Restzeit: %1</source>
        <translation>Tempo residuo: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Ohne Ergebnis beendet</source>
        <translation>Terminato senza risultato</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vortrocknen</source>
        <translation>Pre-essiccazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abkühlen</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Abkühlen auf Segment %1</source>
        <translation>Raffreddamento al segmento %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Aufheizen auf Segment %1</source>
        <translation>Riscaldamento al segmento %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Halten Segment %1</source>
        <translation>Mantenimento segmento %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_programpages.cpp" line="+184"/>
        <source>Autostart:</source>
        <translation>Avvio ritardato:</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Geschätztes Ende, ohne Abkühlzeit</source>
        <translation>Fine stimata, senza raffreddamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschätztes Ende, mit Abkühlzeit</source>
        <translation>Fine stimata, con raffreddamento</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_navigation.cpp" line="-39"/>
        <location filename="../mainwindow/recordscontroller.cpp" line="+208"/>
        <source>Brennprotokolle</source>
        <translation>Registri di cottura</translation>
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
        <translation>Andamento</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.</source>
        <translation>Cottura interrotta: %1, il %2, nessuna misura registrata. Controllare i restauri.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.</source>
        <translation>Cottura interrotta: %1, il %2 a %3 nel segmento %4. Controllare i restauri.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.</source>
        <translation>Cottura interrotta: %1, il %2 a %3. Controllare i restauri.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schritt %1 von %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vergangen</source>
        <translation>%1 trascorso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halten noch %1</source>
        <translation>Mantenimento residuo %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_settings.cpp" line="-85"/>
        <source>Aktive Sprache: %1</source>
        <translation>Lingua attiva: %1</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_labview.cpp" line="+47"/>
        <source>Laboransicht</source>
        <translation>Vista laboratorio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kein Netzwerk</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <location filename="../mainwindow/mainwindow_furnacewatch.cpp" line="+147"/>
        <source>Ofen antwortet nicht</source>
        <translation>Il forno non risponde</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::RecordsView</name>
    <message>
        <location filename="../mainwindow/recordsview.cpp" line="+556"/>
        <source>Abgeschlossen</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fehlgeschlagen</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestoppt</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Ergebnis</source>
        <translation>Senza esito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung verloren</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unterbrochen</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läuft</source>
        <translation>In corso</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+48"/>
        <location line="+44"/>
        <source>Brennprotokolle</source>
        <translation>Registri di cottura</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ergebnis</source>
        <translation>Esito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QR-Code</source>
        <translation>Codice QR</translation>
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
        <translation>Esito: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende: %1</source>
        <translation>Fine: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer: %1</source>
        <translation>Durata: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler: %1</source>
        <translation>Errori: %1</translation>
    </message>
</context>
<context>
    <name>fenra::Mainwindow::TemperatureTimeChart</name>
    <message>
        <location line="-385"/>
        <source>Soll %1 · Ist %2</source>
        <translation>Impostata %1 · Reale %2</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Soll</source>
        <translation>Impostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ist</source>
        <translation>Reale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jetzt</source>
        <translation>Adesso</translation>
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
        <translation>Il forno ha perso l&apos;avvio ritardato di «%1» (%2); il programma non partirà. Impostarlo di nuovo?</translation>
    </message>
</context>
<context>
    <name>fenra::Popups::PopupQRCode</name>
    <message>
        <location filename="../popups/popupQRCode.cpp" line="+47"/>
        <source>Image Viewer</source>
        <translation>Visualizzatore immagini</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Displaying QR Code</source>
        <translation>Errore di visualizzazione del codice QR</translation>
    </message>
</context>
</TS>
