# -*- coding: utf-8 -*-
"""Translations of the panel's texts, one entry per German source text.

Keys: en (English US), uk (English UK, defaults to en), es, fr, it, br
(Brazilian Portuguese), ru, jp, kr, cn (Simplified Chinese), tw (Traditional
Chinese, Taiwan); de defaults to the source text. An entry applies to the
source text in every context unless it names one (ctx=...), and an entry with a
context wins over one without.

Rules for the texts: keep leading and trailing blanks, line breaks, "%1"
placeholders and "&&" exactly as in the source; text buttons are 190 to 260 px
wide at Montserrat 14 pt, so labels stay short (the screenshot tour shows them,
see tools/i18n/README.md).
"""

LANGUAGES = ["de", "en_US", "en_UK", "es", "fr", "it", "jp", "kr", "br", "ru", "cn", "tw"]
_KEYS = {"de": "de", "en_US": "en", "en_UK": "uk", "es": "es", "fr": "fr", "it": "it",
         "jp": "jp", "kr": "kr", "br": "br", "ru": "ru", "cn": "cn", "tw": "tw"}
_REQUIRED = ("en", "es", "fr", "it", "br", "ru", "jp", "kr", "cn", "tw")

_TABLE = {}


# Context of the page titles; a title entry takes the keys it does not name
# from the entry without context (buttons must be short, titles have room).
TITLES = "fenra::MainWindow::MainWindow"


def french_spacing(text):
    """French sets a narrow no-break space (U+202F) before ! ? : and ;, so that the
    sign never wraps onto a line of its own."""
    import re
    return re.sub(r"[ \u00a0](?=[!?:;])", "\u202f", text)


def E(source, ctx=None, **texts):
    if ctx is not None and (None, source) in _TABLE:
        texts = dict(_TABLE[(None, source)], **texts)
    missing = [k for k in _REQUIRED if k not in texts]
    unknown = [k for k in texts if k not in _KEYS.values()]
    if missing or unknown:
        raise ValueError("entry %r: missing %s, unknown %s" % (source, missing, unknown))
    texts.setdefault("uk", texts["en"])
    texts.setdefault("de", source)
    texts["fr"] = french_spacing(texts["fr"])
    texts = {k: v for k, v in texts.items() if k in _KEYS.values()}
    key = (ctx, source)
    if key in _TABLE:
        raise ValueError("entry %r twice" % (source,))
    _TABLE[key] = texts


def SAME(source, ctx=None):
    """A text the code offers for translation that stays as it is in every language."""
    E(source, ctx, **{k: source for k in _REQUIRED})


# ---------------------------------------------------------------------------
# Page titles (shown in capitals) and the menu buttons of the main window
# ---------------------------------------------------------------------------
E("Hauptmenü", en="Main menu", es="Menú principal", fr="Menu principal", it="Menu principale",
  br="Menu principal", ru="Главное меню", jp="メインメニュー", kr="메인 메뉴", cn="主菜单", tw="主選單")
E("Favoriten", en="Favorites", uk="Favourites", es="Favoritos", fr="Favoris", it="Preferiti",
  br="Favoritos", ru="Избранное", jp="お気に入り", kr="즐겨찾기", cn="收藏", tw="我的最愛")
E("Programmoptionen", en="Program options", uk="Programme options", es="Opciones programa",
  fr="Options programme", it="Opzioni programma", br="Opções de programa", ru="Опции программ",
  jp="プログラム設定", kr="프로그램 옵션", cn="程序选项", tw="程式選項")
# (Russian: the button's words; "Параметры программ" does not fit the button)
E("Programmoptionen", ctx=TITLES, es="Opciones de programa")
E("Einstellungen", en="Settings", es="Ajustes", fr="Réglages", it="Impostazioni", br="Configurações",
  ru="Настройки", jp="設定", kr="설정", cn="设置", tw="設定")
E("Service", en="Service", es="Servicio técnico", fr="Service", it="Assistenza", br="Serviço",
  ru="Сервис", jp="サービス", kr="서비스", cn="服务", tw="服務")
E("Programme", en="Programs", uk="Programmes", es="Programas", fr="Programmes", it="Programmi",
  br="Programas", ru="Программы", jp="プログラム", kr="프로그램", cn="程序", tw="程式")
E("Meine Programme", en="My programs", uk="My programmes", es="Mis programas", fr="Mes programmes",
  it="I miei programmi", br="Meus programas", ru="Мои программы", jp="マイプログラム", kr="내 프로그램",
  cn="我的程序", tw="我的程式")
E("Feste Programme", en="Fixed programs", uk="Fixed programmes", es="Programas fijos",
  fr="Programmes fixes", it="Programmi fissi", br="Programas fixos", ru="Базовые программы",
  jp="固定プログラム", kr="고정 프로그램", cn="固定程序", tw="固定程式")
E("Neues Programm", en="New program", uk="New programme", es="Nuevo programa", fr="Nouveau progr.",
  it="Nuovo programma", br="Novo programa", ru="Новая программа", jp="新規プログラム", kr="새 프로그램",
  cn="新建程序", tw="新增程式")
E("Neues Programm", ctx=TITLES, fr="Nouveau programme")
E("Service Programme", de="Serviceprogramme", en="Service programs", uk="Service programmes", es="Programas de servicio",
  fr="Programmes service", it="Programmi assistenza", br="Programas de serviço", ru="Сервис-программы",
  jp="サービスプログラム", kr="서비스 프로그램", cn="服务程序", tw="服務程式")
E("Filteroptionen", en="Filter options", es="Opciones filtro", fr="Options filtre",
  it="Opzioni filtro", br="Opções de filtro", ru="Опции фильтра", jp="フィルター設定",
  kr="필터 옵션", cn="筛选选项", tw="篩選選項")
E("Filteroptionen", ctx=TITLES, es="Opciones de filtro", fr="Options de filtre", ru="Параметры фильтра")
E("Sprache", en="Language", es="Idioma", fr="Langue", it="Lingua", br="Idioma", ru="Язык",
  jp="言語", kr="언어", cn="语言", tw="語言")
E("Temperatureinheit", en="Temperature unit", es="Unidad de temp.", fr="Unité de temp.",
  it="Unità di temp.", br="Unidade de temp.", ru="Ед. температуры", jp="温度単位", kr="온도 단위",
  cn="温度单位", tw="溫度單位")
E("Temperatureinheit", ctx=TITLES, es="Unidad de temperatura", fr="Unité de température",
  it="Unità di temperatura", br="Unidade de temperatura", ru="Единица температуры")
E("Datum & Uhrzeit", en="Date & time", es="Fecha y hora", fr="Date et heure", it="Data e ora",
  br="Data e hora", ru="Дата и время", jp="日付と時刻", kr="날짜 및 시간", cn="日期和时间", tw="日期與時間")
E("Datum && Uhrzeit", en="Date && time", es="Fecha y hora", fr="Date et heure", it="Data e ora",
  br="Data e hora", ru="Дата и время", jp="日付と時刻", kr="날짜 및 시간", cn="日期和时间", tw="日期與時間")
E("Datum && Uhrzeit einstellen", en="Set date && time", es="Ajustar fecha y hora",
  fr="Régler date et heure", it="Imposta data e ora", br="Ajustar data e hora", ru="Установить дату/время",
  jp="日付と時刻を設定", kr="날짜 및 시간 설정", cn="设置日期和时间", tw="設定日期與時間")
E("Gerätedaten", en="Device data", es="Datos del equipo", fr="Données appareil", it="Dati dispositivo",
  br="Dados do aparelho", ru="Данные прибора", jp="装置データ", kr="장치 정보", cn="设备信息", tw="設備資訊")
E("Werkseinstellungen", en="Factory settings", es="Ajustes de fábrica", fr="Réglages d'usine",
  it="Impost. di fabbrica", br="Config. de fábrica", ru="Заводские настройки", jp="工場出荷設定",
  kr="공장 초기화", cn="恢复出厂设置", tw="恢復原廠設定")
E("Fehler", en="Errors", es="Errores", fr="Erreurs", it="Errori", br="Erros", ru="Ошибки", jp="エラー",
  kr="오류", cn="错误", tw="錯誤")
E("Fehler löschen", en="Clear errors", es="Borrar errores", fr="Effacer erreurs", it="Cancella errori",
  br="Apagar erros", ru="Удалить ошибки", jp="エラーを消去", kr="오류 삭제", cn="清除错误", tw="清除錯誤")
E("Systemtest", en="System test", es="Test del sistema", fr="Test système", it="Test di sistema",
  br="Teste do sistema", ru="Тест системы", jp="システムテスト", kr="시스템 테스트", cn="系统测试",
  tw="系統測試")
E("Systemtest wiederholen", en="Repeat system test", es="Repetir test", fr="Refaire le test",
  it="Ripeti test", br="Repetir teste", ru="Повторить тест", jp="テストを再実行", kr="테스트 재실행",
  cn="重新测试", tw="重新測試")
E("Lizenz", en="License", uk="Licence", es="Licencia", fr="Licence", it="Licenza", br="Licença",
  ru="Лицензия", jp="ライセンス", kr="라이선스", cn="许可证", tw="授權條款")
E("USB Stick erkannt", de="USB-Stick erkannt", en="USB drive detected", uk="USB stick detected", es="Memoria USB detectada",
  fr="Clé USB détectée", it="Chiavetta USB rilevata", br="Pen drive detectado", ru="Найден USB-накопитель",
  jp="USBメモリを検出", kr="USB 메모리 감지됨", cn="检测到U盘", tw="偵測到USB隨身碟")
E("Service-PIN:", en="Service PIN:", es="PIN de servicio:", fr="PIN service :", it="PIN assistenza:",
  br="PIN de serviço:", ru="Сервисный PIN:", jp="サービスPIN：", kr="서비스 PIN:", cn="服务PIN：", tw="服務PIN：")
E("QR Code erzeugen", de="QR-Code erzeugen", en="Create QR code", es="Generar código QR", fr="Générer code QR",
  it="Genera codice QR", br="Gerar código QR", ru="Создать QR-код", jp="QRコード作成", kr="QR 코드 생성",
  cn="生成二维码", tw="產生QR碼")
E("Tür öffnen/schließen", en="Open/close door", es="Abrir/cerrar puerta", fr="Ouvrir/fermer porte",
  it="Apri/chiudi porta", br="Abrir/fechar porta", ru="Открыть/закр. дверь", jp="ドア開閉",
  kr="도어 열기/닫기", cn="开/关炉门", tw="開/關爐門")
E("Hersteller", en="Manufacturer", es="Fabricante", fr="Fabricant", it="Produttore", br="Fabricante",
  ru="Производитель", jp="メーカー", kr="제조사", cn="制造商", tw="製造商")
E("Material", en="Material", es="Material", fr="Matériau", it="Materiale", br="Material", ru="Материал",
  jp="材料", kr="재료", cn="材料", tw="材料")
E("Programm löschen", en="Delete program", uk="Delete programme", es="Borrar programa",
  fr="Supprimer", it="Elimina programma", br="Excluir programa", ru="Удалить",
  jp="プログラム削除", kr="프로그램 삭제", cn="删除程序", tw="刪除程式")
E("Programm ändern", en="Edit program", uk="Edit programme", es="Editar programa", fr="Modifier",
  it="Modifica programma", br="Editar programa", ru="Изменить", jp="プログラム編集",
  kr="프로그램 편집", cn="编辑程序", tw="編輯程式")
E("Programm sichern", en="Save program", uk="Save programme", es="Guardar programa",
  fr="Enregistrer le programme", it="Salva programma", br="Salvar programa", ru="Сохранить программу",
  jp="プログラム保存", kr="프로그램 저장", cn="保存程序", tw="儲存程式")
E("Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.",
  en="Fixed programs and service programs cannot be overwritten. Please choose another name.",
  uk="Fixed programmes and service programmes cannot be overwritten. Please choose another name.",
  es="Los programas fijos y de servicio no se pueden sobrescribir. Elija otro nombre.",
  fr="Les programmes fixes et de service ne peuvent pas être écrasés. Veuillez choisir un autre nom.",
  it="I programmi fissi e di assistenza non possono essere sovrascritti. Scegliere un altro nome.",
  br="Programas fixos e de serviço não podem ser sobrescritos. Escolha outro nome.",
  ru="Базовые и сервисные программы нельзя перезаписать. Выберите другое имя.",
  jp="固定プログラムとサービスプログラムは上書きできません。別の名前を選んでください。",
  kr="고정 프로그램과 서비스 프로그램은 덮어쓸 수 없습니다. 다른 이름을 선택하십시오.",
  cn="固定程序和服务程序不能被覆盖。请选择其他名称。",
  tw="固定程式和服務程式不能被覆寫。請選擇其他名稱。")
E("Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.",
  en="The program was not saved: this name is already taken.",
  uk="The programme was not saved: this name is already taken.",
  es="El programa no se ha guardado: este nombre ya existe.",
  fr="Le programme n'a pas été enregistré : ce nom est déjà utilisé.",
  it="Il programma non è stato salvato: questo nome è già in uso.",
  br="O programa não foi salvo: este nome já está em uso.",
  ru="Программа не сохранена: это имя уже занято.",
  jp="プログラムは保存されませんでした：この名前は既に使われています。",
  kr="프로그램이 저장되지 않았습니다: 이 이름은 이미 사용 중입니다.",
  cn="程序未保存：此名称已被使用。",
  tw="程式未儲存：此名稱已被使用。")

# Self-test lines
E("Türmechanik", en="Door mechanism", es="Mecanismo de puerta", fr="Mécanisme de porte",
  it="Meccanica porta", br="Mecanismo da porta", ru="Механизм двери", jp="ドア機構", kr="도어 기구",
  cn="炉门机构", tw="爐門機構")
E("Heizsystem", en="Heating system", es="Sistema de calentamiento", fr="Système de chauffage",
  it="Sistema di riscaldamento", br="Sistema de aquecimento", ru="Система нагрева", jp="加熱システム",
  kr="가열 시스템", cn="加热系统", tw="加熱系統")
E("Kühlsystem", en="Cooling system", es="Sistema de refrigeración", fr="Système de refroidissement",
  it="Sistema di raffreddamento", br="Sistema de resfriamento", ru="Система охлаждения", jp="冷却システム",
  kr="냉각 시스템", cn="冷却系统", tw="冷卻系統")

# Process page: time left and the step of the firing
E("Restzeit: %1", en="Time left: %1", es="Tiempo restante: %1", fr="Temps restant : %1",
  it="Tempo residuo: %1", br="Tempo restante: %1", ru="Осталось: %1", jp="残り時間：%1",
  kr="남은 시간: %1", cn="剩余时间：%1", tw="剩餘時間：%1")
E("Vortrocknen", en="Pre-drying", es="Presecado", fr="Pré-séchage", it="Pre-essiccazione",
  br="Pré-secagem", ru="Предварительная сушка", jp="予備乾燥", kr="예비 건조", cn="预干燥", tw="預乾燥")
E("Aufheizen auf Segment %1", en="Heating to segment %1", es="Calentando al segmento %1",
  fr="Chauffe vers le segment %1", it="Riscaldamento al segmento %1", br="Aquecendo até o segmento %1",
  ru="Нагрев до сегмента %1", jp="セグメント %1 へ昇温中", kr="세그먼트 %1까지 가열", cn="升温至第 %1 段",
  tw="升溫至第 %1 段")
E("Halten Segment %1", en="Holding segment %1", es="Mantenimiento segmento %1", fr="Maintien segment %1",
  it="Mantenimento segmento %1", br="Patamar do segmento %1", ru="Выдержка сегмента %1",
  jp="セグメント %1 保持中", kr="세그먼트 %1 유지", cn="第 %1 段保温", tw="第 %1 段保溫")
E("Abkühlen auf Segment %1", en="Cooling to segment %1", es="Enfriando al segmento %1",
  fr="Refroidissement vers le segment %1", it="Raffreddamento al segmento %1",
  br="Resfriando até o segmento %1", ru="Охлаждение до сегмента %1", jp="セグメント %1 へ冷却中",
  kr="세그먼트 %1까지 냉각", cn="降温至第 %1 段", tw="降溫至第 %1 段")
E("Abkühlen", en="Cooling", es="Enfriamiento", fr="Refroidissement", it="Raffreddamento",
  br="Resfriamento", ru="Охлаждение", jp="冷却中", kr="냉각", cn="冷却", tw="冷卻")
# The step line of a firing that ended without a report of its result
E("Ohne Ergebnis beendet", en="Ended without result", es="Finalizado sin resultado",
  fr="Terminé sans résultat", it="Terminato senza risultato", br="Encerrado sem resultado",
  ru="Завершено без результата", jp="結果なしで終了", kr="결과 없이 종료됨", cn="已结束，无结果",
  tw="已結束，無結果")
# Header notice: the furnace has sent nothing for the watchdog's time
E("Ofen antwortet nicht", en="Furnace not responding", es="El horno no responde",
  fr="Le four ne répond pas", it="Il forno non risponde", br="O forno não responde",
  ru="Печь не отвечает", jp="炉が応答しません", kr="퍼니스 응답 없음", cn="炉子无响应",
  tw="爐子無回應")
# Notice: the furnace has lost a delayed start (name, time and date)
E("Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet nicht. Erneut einstellen?",
  en="The furnace has lost the delayed start of “%1” (%2); the program will not start. Set it again?",
  es="El horno ha perdido el inicio diferido de «%1» (%2); el programa no se iniciará. ¿Volver a ajustarlo?",
  fr="Le four a perdu le départ différé de « %1 » (%2) ; le programme ne démarrera pas. Le régler à nouveau ?",
  it="Il forno ha perso l'avvio ritardato di «%1» (%2); il programma non partirà. Impostarlo di nuovo?",
  br="O forno perdeu o início programado de “%1” (%2); o programa não vai iniciar. Definir novamente?",
  ru="Печь потеряла отложенный запуск «%1» (%2); программа не запустится. Установить снова?",
  jp="炉は「%1」の予約開始（%2）を失いました。プログラムは開始しません。もう一度設定しますか？",
  kr="퍼니스가 “%1”의 예약 시작(%2)을 잃었습니다. 프로그램이 시작되지 않습니다. 다시 설정하시겠습니까?",
  cn="炉子丢失了“%1”的延时启动（%2），程序不会启动。重新设置吗？",
  tw="爐子遺失了「%1」的延時啟動（%2），程式不會啟動。重新設定嗎？")
# Service page: the next update may install an older version
E("Downgrade erlauben", en="Allow downgrade", es="Permitir downgrade", fr="Autoriser downgrade",
  it="Consenti downgrade", br="Permitir downgrade", ru="Разрешить откат", jp="ダウングレード許可",
  kr="다운그레이드 허용", cn="允许降级", tw="允許降級")
# The lab view in a browser: the service page's switch and its address
E("Laboransicht", en="Lab view", es="Vista laboratorio", fr="Vue du laboratoire", it="Vista laboratorio",
  br="Visão laboratório", ru="Вид лаборатории", jp="ラボビュー", kr="랩 뷰", cn="实验室视图", tw="實驗室檢視")
E("Kein Netzwerk", en="No network", es="Sin red", fr="Pas de réseau", it="Nessuna rete", br="Sem rede",
  ru="Нет сети", jp="ネットワークなし", kr="네트워크 없음", cn="无网络", tw="無網路")
# Beside the end time on the program page: whether it includes the furnace's final cooling
E("Geschätztes Ende, ohne Abkühlzeit", en="Estimated end, without cooling time",
  es="Fin estimado, sin enfriamiento", fr="Fin estimée, sans refroidissement",
  it="Fine stimata, senza raffreddamento", br="Término estimado, sem resfriamento",
  ru="Расчётное окончание без охлаждения", jp="終了予定（冷却時間を含まない）",
  kr="예상 종료 (냉각 시간 제외)", cn="预计结束时间（不含冷却）", tw="預計結束時間（不含冷卻）")
E("Geschätztes Ende, mit Abkühlzeit", en="Estimated end, with cooling time",
  es="Fin estimado, con enfriamiento", fr="Fin estimée, avec refroidissement",
  it="Fine stimata, con raffreddamento", br="Término estimado, com resfriamento",
  ru="Расчётное окончание с охлаждением", jp="終了予定（冷却時間を含む）",
  kr="예상 종료 (냉각 시간 포함)", cn="预计结束时间（含冷却）", tw="預計結束時間（含冷卻）")

# Program page: the delayed start; language page: a language the page does not offer
E("Autostart:", en="Delayed start:", es="Inicio diferido:", fr="Départ différé :", it="Avvio ritardato:",
  br="Início programado:", ru="Отложенный старт:", jp="予約開始：", kr="예약 시작:", cn="预约启动：",
  tw="預約啟動：")
E("Aktive Sprache: %1", en="Active language: %1", es="Idioma activo: %1", fr="Langue active : %1",
  it="Lingua attiva: %1", br="Idioma ativo: %1", ru="Текущий язык: %1", jp="現在の言語：%1",
  kr="현재 언어: %1", cn="当前语言：%1", tw="目前語言：%1")

# Device data captions
E("Typ + Baureihe:", en="Type + series:", es="Tipo + serie:", fr="Type + série :", it="Tipo + serie:",
  br="Tipo + série:", ru="Тип + серия:", jp="型式 + シリーズ：", kr="유형 + 시리즈:", cn="型号 + 系列：",
  tw="型號 + 系列：")
E("Seriennummer:", en="Serial number:", es="Número de serie:", fr="N° de série :", it="Numero di serie:",
  br="Número de série:", ru="Серийный номер:", jp="シリアル番号：", kr="일련번호:", cn="序列号：",
  tw="序號：")
E("Hardwareversion:", en="Hardware version:", es="Versión hardware:", fr="Version matérielle :",
  it="Versione hardware:", br="Versão hardware:", ru="Версия аппаратуры:", jp="ハードウェア版：",
  kr="하드웨어 버전:", cn="硬件版本：", tw="硬體版本：")
E("Softwareversion:", en="Software version:", es="Versión software:", fr="Version logicielle :",
  it="Versione software:", br="Versão software:", ru="Версия ПО:", jp="ソフトウェア版：",
  kr="소프트웨어 버전:", cn="软件版本：", tw="軟體版本：")
E("Betriebsstunden:", en="Operating hours:", es="Horas de servicio:", fr="Heures de service :",
  it="Ore di esercizio:", br="Horas de operação:", ru="Наработка, ч:", jp="稼働時間：", kr="가동 시간:",
  cn="运行小时：", tw="運轉時數：")

# Window titles of the forms; the popups are frameless, so nobody sees them.
for title in ("Dialog", "Form", "Chart"):
    SAME(title)

# Placeholders of the main window's form (date, time and caption labels before
# the furnace has sent their values); the code compares nothing with them.
SAME("TextLabel")

# ---------------------------------------------------------------------------
# USB menu
# ---------------------------------------------------------------------------
E("Firmware Aktualisierung", de="Firmware-Aktualisierung", en="Firmware update", es="Actualizar firmware", fr="Mise à jour firmware",
  it="Aggiorna firmware", br="Atualizar firmware", ru="Обновить прошивку", jp="ファームウェア更新",
  kr="펌웨어 업데이트", cn="固件更新", tw="韌體更新")
E("Konfiguration aktualisieren", en="Update configuration", es="Actualizar config.",
  fr="Mise à jour config.", it="Aggiorna config.", br="Atualizar config.", ru="Обновить конфиг.",
  jp="設定を更新", kr="구성 업데이트", cn="更新配置", tw="更新組態")
E("Meine Programme laden", en="Load my programs", uk="Load my programmes", es="Cargar mis programas",
  fr="Charger mes programmes", it="Carica i miei progr.", br="Carregar meus progr.", ru="Импорт программ",
  jp="マイプログラム読込", kr="내 프로그램 불러오기", cn="载入我的程序", tw="載入我的程式")
E("Meine Programme sichern", en="Save my programs", uk="Save my programmes", es="Guardar mis programas",
  fr="Sauver mes programmes", it="Salva i miei progr.", br="Salvar meus progr.", ru="Экспорт программ",
  jp="マイプログラム保存", kr="내 프로그램 저장", cn="保存我的程序", tw="儲存我的程式")
E("Daten sichern", en="Back up data", es="Copia de seguridad", fr="Sauvegarder données",
  it="Backup dati", br="Backup de dados", ru="Резервная копия", jp="データバックアップ",
  kr="데이터 백업", cn="备份数据", tw="備份資料")
E("  Firmware Aktualisierung...\n  Bitte warten...",
  de="  Firmware-Aktualisierung...\n  Bitte warten...",
  en="  Updating firmware...\n  Please wait...",
  es="  Actualizando firmware...\n  Espere, por favor...",
  fr="  Mise à jour du firmware...\n  Veuillez patienter...",
  it="  Aggiornamento firmware...\n  Attendere prego...",
  br="  Atualizando firmware...\n  Aguarde...",
  ru="  Обновление прошивки...\n  Подождите...",
  jp="  ファームウェア更新中...\n  お待ちください...",
  kr="  펌웨어 업데이트 중...\n  잠시 기다려 주십시오...",
  cn="  正在更新固件...\n  请稍候...",
  tw="  正在更新韌體...\n  請稍候...")
E("  Konfiguration aktualisieren...\n  Bitte warten...",
  en="  Updating configuration...\n  Please wait...",
  es="  Actualizando configuración...\n  Espere, por favor...",
  fr="  Mise à jour de la configuration...\n  Veuillez patienter...",
  it="  Aggiornamento configurazione...\n  Attendere prego...",
  br="  Atualizando configuração...\n  Aguarde...",
  ru="  Обновление конфигурации...\n  Подождите...",
  jp="  設定を更新中...\n  お待ちください...",
  kr="  구성 업데이트 중...\n  잠시 기다려 주십시오...",
  cn="  正在更新配置...\n  请稍候...",
  tw="  正在更新組態...\n  請稍候...")
E("  Meine Programme werden geladen.\n  Bitte warten...",
  en="  Loading my programs.\n  Please wait...",
  uk="  Loading my programmes.\n  Please wait...",
  es="  Cargando mis programas.\n  Espere, por favor...",
  fr="  Chargement de mes programmes.\n  Veuillez patienter...",
  it="  Caricamento dei miei programmi.\n  Attendere prego...",
  br="  Carregando meus programas.\n  Aguarde...",
  ru="  Загрузка моих программ.\n  Подождите...",
  jp="  マイプログラムを読込中。\n  お待ちください...",
  kr="  내 프로그램을 불러오는 중.\n  잠시 기다려 주십시오...",
  cn="  正在载入我的程序。\n  请稍候...",
  tw="  正在載入我的程式。\n  請稍候...")
E("  Meine Programme werden gesichert.\n  Bitte warten...",
  en="  Saving my programs.\n  Please wait...",
  uk="  Saving my programmes.\n  Please wait...",
  es="  Guardando mis programas.\n  Espere, por favor...",
  fr="  Sauvegarde de mes programmes.\n  Veuillez patienter...",
  it="  Salvataggio dei miei programmi.\n  Attendere prego...",
  br="  Salvando meus programas.\n  Aguarde...",
  ru="  Сохранение моих программ.\n  Подождите...",
  jp="  マイプログラムを保存中。\n  お待ちください...",
  kr="  내 프로그램을 저장하는 중.\n  잠시 기다려 주십시오...",
  cn="  正在保存我的程序。\n  请稍候...",
  tw="  正在儲存我的程式。\n  請稍候...")
E("  Daten sichern.\n  Bitte warten...",
  en="  Backing up data.\n  Please wait...",
  es="  Creando copia de seguridad.\n  Espere, por favor...",
  fr="  Sauvegarde des données.\n  Veuillez patienter...",
  it="  Backup dei dati.\n  Attendere prego...",
  br="  Fazendo backup dos dados.\n  Aguarde...",
  ru="  Резервное копирование.\n  Подождите...",
  jp="  データをバックアップ中。\n  お待ちください...",
  kr="  데이터 백업 중.\n  잠시 기다려 주십시오...",
  cn="  正在备份数据。\n  请稍候...",
  tw="  正在備份資料。\n  請稍候...")
E("  Erfolgreich.", en="  Successful.", es="  Completado.", fr="  Réussi.", it="  Completato.",
  br="  Concluído.", ru="  Успешно.", jp="  完了しました。", kr="  완료되었습니다.", cn="  成功。",
  tw="  成功。")
E("  Fehlgeschlagen.", en="  Failed.", es="  Ha fallado.", fr="  Échec.", it="  Non riuscito.",
  br="  Falhou.", ru="  Ошибка.", jp="  失敗しました。", kr="  실패했습니다.", cn="  失败。", tw="  失敗。")
E("  USB-Stick entfernt.", en="  USB drive removed.", uk="  USB stick removed.", es="  Memoria USB retirada.",
  fr="  Clé USB retirée.", it="  Chiavetta USB rimossa.", br="  Pen drive removido.",
  ru="  USB-накопитель извлечён.", jp="  USBメモリが取り外されました。", kr="  USB 메모리가 제거되었습니다.",
  cn="  U盘已拔出。", tw="  USB隨身碟已移除。")
E("  Unbekannter Zustand des USB-Sticks.", en="  Unknown state of the USB drive.",
  uk="  Unknown state of the USB stick.", es="  Estado desconocido de la memoria USB.",
  fr="  État inconnu de la clé USB.", it="  Stato sconosciuto della chiavetta USB.",
  br="  Estado desconhecido do pen drive.", ru="  Неизвестное состояние USB-накопителя.",
  jp="  USBメモリの状態が不明です。", kr="  USB 메모리 상태를 알 수 없습니다.", cn="  U盘状态未知。",
  tw="  USB隨身碟狀態不明。")

# ---------------------------------------------------------------------------
# Popups
# ---------------------------------------------------------------------------
E("Argon oder Zirkon?", en="Argon or zirconia?", es="¿Argón o zirconio?", fr="Argon ou zircone ?",
  it="Argon o zirconia?", br="Argônio ou zircônia?", ru="Аргон или цирконий?", jp="アルゴンまたはジルコニア？",
  kr="아르곤 또는 지르코니아?", cn="氩气还是氧化锆？", tw="氬氣還是氧化鋯？")
E("Argon", en="Argon", es="Argón", fr="Argon", it="Argon", br="Argônio", ru="Аргон", jp="アルゴン",
  kr="아르곤", cn="氩气", tw="氬氣")
E("Zirkon", en="Zirconia", es="Zirconio", fr="Zircone", it="Zirconia", br="Zircônia", ru="Цирконий",
  jp="ジルコニア", kr="지르코니아", cn="氧化锆", tw="氧化鋯")
E("Überprüfung der Argon Versorgung\nfehlgeschlagen.\n\n"
  "Bitte die Anschlüsse und Eingangsdruck\nüberprüfen und den Prozess neu starten.",
  de="Überprüfung der Argonversorgung\nfehlgeschlagen.\n\n"
     "Bitte die Anschlüsse und den Eingangsdruck\nüberprüfen und den Prozess neu starten.",
  en="Argon supply check\nfailed.\n\nPlease check the connections and inlet\npressure and restart the process.",
  es="Fallo en la comprobación del\nsuministro de argón.\n\n"
     "Compruebe las conexiones y la presión\nde entrada y reinicie el proceso.",
  fr="Échec du contrôle de\nl'alimentation en argon.\n\n"
     "Vérifiez les raccordements et la pression\nd'entrée, puis relancez le processus.",
  it="Verifica dell'alimentazione di argon\nnon riuscita.\n\n"
     "Controllare i collegamenti e la pressione\nin ingresso e riavviare il processo.",
  br="Falha na verificação do\nfornecimento de argônio.\n\n"
     "Verifique as conexões e a pressão\nde entrada e reinicie o processo.",
  ru="Проверка подачи аргона\nне пройдена.\n\n"
     "Проверьте подключения и входное\nдавление и перезапустите процесс.",
  jp="アルゴン供給の確認に\n失敗しました。\n\n接続部と入口圧力を確認し、\nプロセスを再開してください。",
  kr="아르곤 공급 점검에\n실패했습니다.\n\n연결부와 입구 압력을 확인한 후\n공정을 다시 시작하십시오.",
  cn="氩气供应检查\n失败。\n\n请检查接口和进气压力，\n然后重新启动烧结过程。",
  tw="氬氣供應檢查\n失敗。\n\n請檢查接口與進氣壓力，\n然後重新啟動燒結過程。")
E("Fehlerliste wird endgültig gelöscht!", en="The error list will be deleted permanently!",
  es="¡La lista de errores se borrará definitivamente!",
  fr="La liste des erreurs sera définitivement supprimée !",
  it="L'elenco errori verrà eliminato definitivamente!",
  br="A lista de erros será excluída definitivamente!", ru="Список ошибок будет удалён безвозвратно!",
  jp="エラーリストは完全に削除されます！", kr="오류 목록이 영구적으로 삭제됩니다!",
  cn="错误列表将被永久删除！", tw="錯誤清單將被永久刪除！")
E("Programm wird endgültig gelöscht!", en="The program will be deleted permanently!",
  uk="The programme will be deleted permanently!", es="¡El programa se borrará definitivamente!",
  fr="Le programme sera définitivement supprimé !", it="Il programma verrà eliminato definitivamente!",
  br="O programa será excluído definitivamente!", ru="Программа будет удалена безвозвратно!",
  jp="プログラムは完全に削除されます！", kr="프로그램이 영구적으로 삭제됩니다!", cn="程序将被永久删除！",
  tw="程式將被永久刪除！")
# The same German source asks before leaving the editor of a new program, where
# only the input not yet saved is lost.
E("Programm wird endgültig gelöscht!", ctx="PopupQuitProgram", de="Nicht gespeicherte Eingaben gehen verloren!",
  en="Unsaved input will be lost!", uk="Unsaved input will be lost!", es="¡Los datos no guardados se perderán!",
  fr="Les données non enregistrées seront perdues !", it="I dati non salvati andranno persi!",
  br="Os dados não salvos serão perdidos!", ru="Несохранённые данные будут потеряны!",
  jp="保存されていない入力は失われます！", kr="저장하지 않은 입력 내용이 사라집니다!",
  cn="未保存的输入将丢失！", tw="未儲存的輸入將會遺失！")
E("Programm wird überschrieben!", en="The program will be overwritten!",
  uk="The programme will be overwritten!", es="¡El programa se sobrescribirá!",
  fr="Le programme sera écrasé !", it="Il programma verrà sovrascritto!", br="O programa será sobrescrito!",
  ru="Программа будет перезаписана!", jp="プログラムは上書きされます！", kr="프로그램을 덮어씁니다!",
  cn="程序将被覆盖！", tw="程式將被覆寫！")
E("Das Gerät wird auf Werkseinstellungen zurückgesetzt!",
  en="The device will be reset to factory settings!",
  es="¡El equipo se restablecerá a los ajustes de fábrica!",
  fr="L'appareil va être réinitialisé aux réglages d'usine !",
  it="Il dispositivo verrà ripristinato alle impostazioni di fabbrica!",
  br="O aparelho será restaurado às configurações de fábrica!",
  ru="Прибор будет сброшен к заводским настройкам!", jp="工場出荷時の設定にリセットします！",
  kr="장치가 공장 설정으로 초기화됩니다!", cn="设备将恢复出厂设置！", tw="設備將恢復原廠設定！")
E("Prozess wird abgebrochen!", en="The process will be stopped!", es="¡El proceso se cancelará!",
  fr="Le processus va être interrompu !", it="Il processo verrà interrotto!",
  br="O processo será interrompido!", ru="Процесс будет прерван!", jp="プロセスを中止します！",
  kr="공정이 중단됩니다!", cn="烧结过程将被中止！", tw="燒結過程將被中止！")

# Date and time popup, start-time popup
E("DATUM & UHRZEIT", en="DATE & TIME", es="FECHA Y HORA", fr="DATE ET HEURE", it="DATA E ORA",
  br="DATA E HORA", ru="ДАТА И ВРЕМЯ", jp="日付と時刻", kr="날짜 및 시간", cn="日期和时间", tw="日期與時間")
E("STARTZEIT EINSTELLEN", en="SET START TIME", es="AJUSTAR HORA DE INICIO", fr="RÉGLER L'HEURE DE DÉPART",
  it="IMPOSTA ORA DI AVVIO", br="AJUSTAR HORA DE INÍCIO", ru="ВРЕМЯ ЗАПУСКА", jp="開始時刻の設定",
  kr="시작 시간 설정", cn="设置开始时间", tw="設定開始時間")
E("Datum:", en="Date:", es="Fecha:", fr="Date :", it="Data:", br="Data:", ru="Дата:", jp="日付：",
  kr="날짜:", cn="日期：", tw="日期：")
E("Uhrzeit:", en="Time:", es="Hora:", fr="Heure :", it="Ora:", br="Hora:", ru="Время:", jp="時刻：",
  kr="시간:", cn="时间：", tw="時間：")
# The hint over the date fields names the language's date form (DateForm below).
E("(DD/MM/JJJJ)", de="(TT.MM.JJJJ)", en="(DD/MM/YYYY)", es="(DD/MM/AAAA)", fr="(JJ/MM/AAAA)",
  it="(GG/MM/AAAA)", br="(DD/MM/AAAA)", ru="(ДД.ММ.ГГГГ)", jp="(日/月/年)", kr="(일.월.년)", cn="(日/月/年)",
  tw="(日/月/年)")
# The one date form of each language (records, notices, the date popups'
# fields): day, month and year in this order, as the popups ask for them.
E("dd.MM.yyyy", ctx="DateForm", en="dd/MM/yyyy", es="dd/MM/yyyy", fr="dd/MM/yyyy", it="dd/MM/yyyy",
  br="dd/MM/yyyy", ru="dd.MM.yyyy", jp="dd/MM/yyyy", kr="dd.MM.yyyy", cn="dd/MM/yyyy", tw="dd/MM/yyyy")
E("(HH:MM)", en="(HH:MM)", es="(HH:MM)", fr="(HH:MM)", it="(HH:MM)", br="(HH:MM)", ru="(ЧЧ:ММ)",
  jp="(時:分)", kr="(시:분)", cn="(时:分)", tw="(時:分)")
E("OK", en="OK", es="OK", fr="OK", it="OK", br="OK", ru="ОК", jp="OK", kr="확인", cn="确定", tw="確定")

# QR code popup (English source texts in the code; German given for the German file)
E("Image Viewer", de="Bildanzeige", en="Image Viewer", es="Visor de imágenes", fr="Visionneuse d'images",
  it="Visualizzatore immagini", br="Visualizador de imagens", ru="Просмотр изображений", jp="画像ビューアー",
  kr="이미지 뷰어", cn="图像查看器", tw="影像檢視器")
E("Error Displaying QR Code", de="Fehler beim Anzeigen des QR-Codes", en="Error Displaying QR Code",
  es="Error al mostrar el código QR", fr="Erreur d'affichage du code QR",
  it="Errore di visualizzazione del codice QR", br="Erro ao exibir o código QR", ru="Ошибка отображения QR-кода",
  jp="QRコードの表示エラー", kr="QR 코드 표시 오류", cn="二维码显示错误", tw="QR碼顯示錯誤")

# Licence popup (English source texts in the form)
E("About Qt", de="Über Qt", en="About Qt", es="Acerca de Qt", fr="À propos de Qt", it="Informazioni su Qt",
  br="Sobre o Qt", ru="О Qt", jp="Qtについて", kr="Qt 정보", cn="关于 Qt", tw="關於 Qt")

# The licence notice: the paragraphs of the HTML text, translated one by one;
# the markup around them stays as it is in the source.
# ---------------------------------------------------------------------------
# Firing records: process page additions, the interrupted-firing notice, the list
# ---------------------------------------------------------------------------
E("Brennprotokolle", en="Firing records", es="Cocciones", fr="Cuissons",
  it="Registri di cottura", br="Queimas", ru="Журнал обжигов", jp="焼成記録", kr="소성 기록",
  cn="烧结记录", tw="燒結紀錄")
E("Kurve", en="Curve", es="Curva", fr="Courbe", it="Curva", br="Curva", ru="Кривая", jp="曲線", kr="곡선",
  cn="曲线", tw="曲線")
E("Verlauf", en="History", es="Evolución", fr="Évolution", it="Andamento", br="Evolução", ru="График",
  jp="推移", kr="추이", cn="走势", tw="走勢")
E("Schritt %1 von %2", en="Step %1 of %2", es="Paso %1 de %2", fr="Étape %1 sur %2", it="Passo %1 di %2",
  br="Etapa %1 de %2", ru="Шаг %1 из %2", jp="ステップ %1/%2", kr="단계 %1/%2", cn="第 %1/%2 步", tw="第 %1/%2 步")
E("%1 vergangen", en="%1 elapsed", es="%1 transcurrido", fr="%1 écoulé", it="%1 trascorso", br="%1 decorrido",
  ru="прошло %1", jp="経過 %1", kr="경과 %1", cn="已用 %1", tw="已用 %1")
E("Halten noch %1", en="Hold: %1 left", es="Mantenimiento: quedan %1", fr="Maintien restant %1",
  it="Mantenimento residuo %1", br="Patamar restante %1", ru="Выдержка ещё %1", jp="保持残り %1",
  kr="유지 남은 시간 %1", cn="保温剩余 %1", tw="保溫剩餘 %1")
E("Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.",
  en="Firing interrupted: %1, on %2 at %3 in segment %4. Please check the restorations.",
  es="Cocción interrumpida: %1, el %2 a %3 en el segmento %4. Compruebe las restauraciones.",
  fr="Cuisson interrompue : %1, le %2 à %3 au segment %4. Veuillez vérifier les restaurations.",
  it="Cottura interrotta: %1, il %2 a %3 nel segmento %4. Controllare i restauri.",
  br="Queima interrompida: %1, em %2 a %3 no segmento %4. Verifique as restaurações.",
  ru="Обжиг прерван: %1, %2 при %3 в сегменте %4. Проверьте реставрации.",
  jp="焼成が中断されました：%1、%2、%3、セグメント %4。修復物を確認してください。",
  kr="소성 중단: %1, %2, %3, 세그먼트 %4. 보철물을 확인하십시오.",
  cn="烧结已中断：%1，%2，%3，第 %4 段。请检查修复体。",
  tw="燒結已中斷：%1，%2，%3，第 %4 段。請檢查修復體。")
E("Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.",
  en="Firing interrupted: %1, on %2 at %3. Please check the restorations.",
  es="Cocción interrumpida: %1, el %2 a %3. Compruebe las restauraciones.",
  fr="Cuisson interrompue : %1, le %2 à %3. Veuillez vérifier les restaurations.",
  it="Cottura interrotta: %1, il %2 a %3. Controllare i restauri.",
  br="Queima interrompida: %1, em %2 a %3. Verifique as restaurações.",
  ru="Обжиг прерван: %1, %2 при %3. Проверьте реставрации.",
  jp="焼成が中断されました：%1、%2、%3。修復物を確認してください。",
  kr="소성 중단: %1, %2, %3. 보철물을 확인하십시오.",
  cn="烧结已中断：%1，%2，%3。请检查修复体。",
  tw="燒結已中斷：%1，%2，%3。請檢查修復體。")
E("Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.",
  en="Firing interrupted: %1, on %2, no reading recorded. Please check the restorations.",
  es="Cocción interrumpida: %1, el %2, sin medición registrada. Compruebe las restauraciones.",
  fr="Cuisson interrompue : %1, le %2, aucune mesure enregistrée. Veuillez vérifier les restaurations.",
  it="Cottura interrotta: %1, il %2, nessuna misura registrata. Controllare i restauri.",
  br="Queima interrompida: %1, em %2, nenhuma medição registrada. Verifique as restaurações.",
  ru="Обжиг прерван: %1, %2, измерения не записаны. Проверьте реставрации.",
  jp="焼成が中断されました：%1、%2、記録された測定値なし。修復物を確認してください。",
  kr="소성 중단: %1, %2, 기록된 측정값 없음. 보철물을 확인하십시오.",
  cn="烧结已中断：%1，%2，无测量记录。请检查修复体。",
  tw="燒結已中斷：%1，%2，無量測記錄。請檢查修復體。")
E("Abgeschlossen", en="Completed", es="Completado", fr="Terminé", it="Completato", br="Concluído",
  ru="Завершён", jp="完了", kr="완료", cn="已完成", tw="已完成")
E("Fehlgeschlagen", en="Failed", es="Fallido", fr="Échec", it="Non riuscito", br="Falhou", ru="Ошибка",
  jp="失敗", kr="실패", cn="失败", tw="失敗")
E("Gestoppt", en="Stopped", es="Detenido", fr="Arrêté", it="Arrestato", br="Parado", ru="Остановлен",
  jp="停止", kr="중지됨", cn="已停止", tw="已停止")
E("Ohne Ergebnis", en="No result", es="Sin resultado", fr="Sans résultat", it="Senza esito", br="Sem resultado",
  ru="Без результата", jp="結果なし", kr="결과 없음", cn="无结果", tw="無結果")
E("Verbindung verloren", en="Link lost", es="Conexión perdida", fr="Liaison perdue", it="Connessione persa",
  br="Conexão perdida", ru="Связь потеряна", jp="接続切断", kr="연결 끊김", cn="连接中断", tw="連線中斷")
E("Unterbrochen", en="Interrupted", es="Interrumpido", fr="Interrompu", it="Interrotto", br="Interrompido",
  ru="Прерван", jp="中断", kr="중단됨", cn="已中断", tw="已中斷")
E("Läuft", en="Running", es="En curso", fr="En cours", it="In corso", br="Em andamento", ru="Идёт",
  jp="実行中", kr="진행 중", cn="进行中", tw="進行中")
E("Ergebnis: %1", en="Result: %1", es="Resultado: %1", fr="Résultat : %1", it="Esito: %1", br="Resultado: %1",
  ru="Результат: %1", jp="結果：%1", kr="결과: %1", cn="结果：%1", tw="結果：%1")
E("Start: %1", en="Start: %1", es="Inicio: %1", fr="Début : %1", it="Inizio: %1", br="Início: %1",
  ru="Начало: %1", jp="開始：%1", kr="시작: %1", cn="开始：%1", tw="開始：%1")
E("Ende: %1", en="End: %1", es="Fin: %1", fr="Fin : %1", it="Fine: %1", br="Fim: %1", ru="Конец: %1",
  jp="終了：%1", kr="종료: %1", cn="结束：%1", tw="結束：%1")
E("Dauer: %1", en="Duration: %1", es="Duración: %1", fr="Durée : %1", it="Durata: %1", br="Duração: %1",
  ru="Длительность: %1", jp="所要時間：%1", kr="소요 시간: %1", cn="时长：%1", tw="時長：%1")
E("Fehler: %1", en="Errors: %1", es="Errores: %1", fr="Erreurs : %1", it="Errori: %1", br="Erros: %1",
  ru="Ошибки: %1", jp="エラー：%1", kr="오류: %1", cn="错误：%1", tw="錯誤：%1")

# The firing chart and the records: a number and its unit are joined by a
# no-break space (U+00A0), so that no line break parts them.
E("%1 min", en="%1 min", es="%1 min", fr="%1 min", it="%1 min", br="%1 min",
  ru="%1 мин", jp="%1 分", kr="%1 분", cn="%1 分钟", tw="%1 分鐘")
E("%1 h %2 min", en="%1 h %2 min", es="%1 h %2 min", fr="%1 h %2 min",
  it="%1 h %2 min", br="%1 h %2 min", ru="%1 ч %2 мин", jp="%1 時間 %2 分",
  kr="%1 시간 %2 분", cn="%1 小时 %2 分钟", tw="%1 小時 %2 分鐘")
E("min", en="min", es="min", fr="min", it="min", br="min", ru="мин", jp="分", kr="분", cn="分钟", tw="分鐘")
E("Soll %1 · Ist %2", en="Set %1 · Actual %2", es="Consigna %1 · Real %2", fr="Consigne %1 · Réel %2",
  it="Impostata %1 · Reale %2", br="Definida %1 · Real %2", ru="Задано %1 · Факт %2", jp="設定 %1 · 実測 %2",
  kr="설정 %1 · 실측 %2", cn="设定 %1 · 实测 %2", tw="設定 %1 · 實測 %2")
E("Soll", en="Set", es="Consigna", fr="Consigne", it="Impostata", br="Definida", ru="Задано", jp="設定",
  kr="설정", cn="设定", tw="設定")
E("Ist", en="Actual", es="Real", fr="Réel", it="Reale", br="Real", ru="Факт", jp="実測", kr="실측", cn="实测",
  tw="實測")
E("Jetzt", en="Now", es="Ahora", fr="Maintenant", it="Adesso", br="Agora", ru="Сейчас", jp="現在", kr="현재",
  cn="当前", tw="目前")
E("Datum", en="Date", es="Fecha", fr="Date", it="Data", br="Data", ru="Дата", jp="日付", kr="날짜", cn="日期",
  tw="日期")
E("Programm", en="Program", uk="Programme", es="Programa", fr="Programme", it="Programma", br="Programa",
  ru="Программа", jp="プログラム", kr="프로그램", cn="程序", tw="程式")
E("Ergebnis", en="Result", es="Resultado", fr="Résultat", it="Esito", br="Resultado", ru="Результат",
  jp="結果", kr="결과", cn="结果", tw="結果")
E("Dauer", en="Duration", es="Duración", fr="Durée", it="Durata", br="Duração", ru="Длительность",
  jp="所要時間", kr="소요 시간", cn="时长", tw="時長")
E("QR-Code", en="QR code", es="Código QR", fr="Code QR", it="Codice QR", br="Código QR", ru="QR-код",
  jp="QRコード", kr="QR 코드", cn="二维码", tw="QR碼")


LICENSE_MARK = "This program uses Qt version"
LICENSE_PARAGRAPHS = [
    dict(
        en="This program uses Qt version 5.15.",
        de="Dieses Programm verwendet Qt Version 5.15.",
        es="Este programa utiliza Qt versión 5.15.",
        fr="Ce programme utilise Qt version 5.15.",
        it="Questo programma utilizza Qt versione 5.15.",
        br="Este programa usa o Qt versão 5.15.",
        ru="Эта программа использует Qt версии 5.15.",
        jp="このプログラムは Qt バージョン 5.15 を使用しています。",
        kr="이 프로그램은 Qt 버전 5.15를 사용합니다.",
        cn="本程序使用 Qt 5.15 版。",
        tw="本程式使用 Qt 5.15 版。"),
    dict(
        en="Qt is a C++ toolkit for cross-platform application development.",
        de="Qt ist ein C++-Toolkit für die plattformübergreifende Anwendungsentwicklung.",
        es="Qt es un conjunto de herramientas C++ para el desarrollo de aplicaciones multiplataforma.",
        fr="Qt est une boîte à outils C++ pour le développement d'applications multiplateformes.",
        it="Qt è un toolkit C++ per lo sviluppo di applicazioni multipiattaforma.",
        br="Qt é um toolkit C++ para o desenvolvimento de aplicações multiplataforma.",
        ru="Qt — это инструментарий C++ для кроссплатформенной разработки приложений.",
        jp="Qt はクロスプラットフォームのアプリケーション開発のための C++ ツールキットです。",
        kr="Qt는 크로스 플랫폼 애플리케이션 개발을 위한 C++ 툴킷입니다.",
        cn="Qt 是用于跨平台应用程序开发的 C++ 工具包。",
        tw="Qt 是用於跨平台應用程式開發的 C++ 工具組。"),
    dict(
        en="Qt provides single-source portability across all major desktop operating systems. It is also "
           "available for embedded Linux and other embedded and mobile operating systems.",
        de="Qt bietet Portabilität aus einer einzigen Quelle für alle wichtigen Desktop-Betriebssysteme. Es ist "
           "außerdem für Embedded Linux und andere eingebettete und mobile Betriebssysteme verfügbar.",
        es="Qt ofrece portabilidad desde un único código fuente a todos los principales sistemas operativos de "
           "escritorio. También está disponible para Linux embebido y otros sistemas operativos embebidos y "
           "móviles.",
        fr="Qt offre la portabilité d'un code source unique sur tous les principaux systèmes d'exploitation de "
           "bureau. Il est également disponible pour Linux embarqué et d'autres systèmes d'exploitation "
           "embarqués et mobiles.",
        it="Qt offre la portabilità di un unico codice sorgente su tutti i principali sistemi operativi desktop. "
           "È disponibile anche per Linux embedded e altri sistemi operativi embedded e mobili.",
        br="O Qt oferece portabilidade de código único entre todos os principais sistemas operacionais de "
           "desktop. Também está disponível para Linux embarcado e outros sistemas operacionais embarcados e "
           "móveis.",
        ru="Qt обеспечивает переносимость единого исходного кода между всеми основными настольными "
           "операционными системами. Он также доступен для встраиваемого Linux и других встраиваемых и "
           "мобильных операционных систем.",
        jp="Qt は単一のソースコードで主要なデスクトップ OS すべてへの移植性を提供します。組み込み Linux "
           "やその他の組み込み OS、モバイル OS でも利用できます。",
        kr="Qt는 단일 소스 코드로 모든 주요 데스크톱 운영 체제에서의 이식성을 제공합니다. 임베디드 Linux "
           "및 기타 임베디드 및 모바일 운영 체제에서도 사용할 수 있습니다.",
        cn="Qt 以单一源代码在所有主流桌面操作系统之间提供可移植性。它也适用于嵌入式 Linux "
           "以及其他嵌入式和移动操作系统。",
        tw="Qt 以單一原始碼在所有主流桌面作業系統之間提供可攜性。它也適用於嵌入式 Linux "
           "以及其他嵌入式與行動作業系統。"),
    dict(
        en="Qt is available under multiple licensing options designed to accommodate the needs of our various "
           "users.",
        de="Qt ist unter mehreren Lizenzmodellen erhältlich, die auf die Bedürfnisse der verschiedenen Nutzer "
           "zugeschnitten sind.",
        es="Qt está disponible bajo varias opciones de licencia diseñadas para adaptarse a las necesidades de "
           "sus diversos usuarios.",
        fr="Qt est disponible sous plusieurs options de licence conçues pour répondre aux besoins de ses "
           "différents utilisateurs.",
        it="Qt è disponibile con diverse opzioni di licenza pensate per soddisfare le esigenze dei suoi vari "
           "utenti.",
        br="O Qt está disponível sob várias opções de licenciamento, criadas para atender às necessidades de "
           "seus diversos usuários.",
        ru="Qt доступен на условиях нескольких вариантов лицензирования, рассчитанных на потребности "
           "различных пользователей.",
        jp="Qt は、さまざまなユーザーのニーズに応えるため、複数のライセンス形態で提供されています。",
        kr="Qt는 다양한 사용자의 요구에 맞도록 여러 라이선스 옵션으로 제공됩니다.",
        cn="Qt 提供多种许可方案，以满足不同用户的需求。",
        tw="Qt 提供多種授權方案，以滿足不同使用者的需求。"),
    dict(
        en="Qt licensed under our commercial license agreement is appropriate for development of "
           "proprietary/commercial software where you do not want to share any source code with third parties "
           "or otherwise cannot comply with the terms of GNU (L)GPL.",
        de="Qt unter der kommerziellen Lizenzvereinbarung eignet sich für die Entwicklung proprietärer bzw. "
           "kommerzieller Software, deren Quellcode nicht an Dritte weitergegeben werden soll oder die die "
           "Bedingungen der GNU (L)GPL aus anderen Gründen nicht erfüllen kann.",
        es="Qt bajo el acuerdo de licencia comercial es adecuado para desarrollar software "
           "propietario/comercial cuyo código fuente no se quiera compartir con terceros o que, por otros "
           "motivos, no pueda cumplir los términos de la GNU (L)GPL.",
        fr="Qt sous licence commerciale convient au développement de logiciels propriétaires/commerciaux dont "
           "vous ne souhaitez pas partager le code source avec des tiers ou qui ne peuvent pas respecter les "
           "conditions de la GNU (L)GPL.",
        it="Qt con licenza commerciale è adatto allo sviluppo di software proprietario/commerciale il cui "
           "codice sorgente non si desidera condividere con terzi o che non può altrimenti rispettare i termini "
           "della GNU (L)GPL.",
        br="O Qt sob o contrato de licença comercial é adequado para o desenvolvimento de software "
           "proprietário/comercial cujo código-fonte você não queira compartilhar com terceiros ou que não "
           "possa cumprir os termos da GNU (L)GPL.",
        ru="Qt по коммерческой лицензии подходит для разработки проприетарного/коммерческого программного "
           "обеспечения, исходный код которого вы не хотите передавать третьим лицам или которое по иным "
           "причинам не может соответствовать условиям GNU (L)GPL.",
        jp="商用ライセンス契約に基づく Qt は、ソースコードを第三者と共有したくない、または GNU (L)GPL "
           "の条件を満たせない独自/商用ソフトウェアの開発に適しています。",
        kr="상용 라이선스 계약에 따른 Qt는 소스 코드를 제3자와 공유하지 않으려 하거나 GNU (L)GPL 조건을 "
           "준수할 수 없는 독점/상용 소프트웨어 개발에 적합합니다.",
        cn="以商业许可协议授权的 Qt 适用于开发不希望与第三方共享源代码、或因其他原因无法遵守 GNU (L)GPL "
           "条款的专有/商业软件。",
        tw="以商業授權合約授權的 Qt 適用於開發不希望與第三方分享原始碼、或因其他原因無法遵守 GNU (L)GPL "
           "條款的專有/商業軟體。"),
    dict(
        en="Qt licensed under GNU (L)GPL is appropriate for the development of Qt applications provided you "
           "can comply with the terms and conditions of the respective licenses.",
        de="Qt unter der GNU (L)GPL eignet sich für die Entwicklung von Qt-Anwendungen, sofern die "
           "Bedingungen der jeweiligen Lizenzen eingehalten werden können.",
        es="Qt bajo la GNU (L)GPL es adecuado para el desarrollo de aplicaciones Qt siempre que se puedan "
           "cumplir los términos y condiciones de las licencias correspondientes.",
        fr="Qt sous licence GNU (L)GPL convient au développement d'applications Qt, à condition de pouvoir "
           "respecter les termes et conditions des licences concernées.",
        it="Qt con licenza GNU (L)GPL è adatto allo sviluppo di applicazioni Qt, a condizione di poter "
           "rispettare i termini e le condizioni delle rispettive licenze.",
        br="O Qt sob a GNU (L)GPL é adequado para o desenvolvimento de aplicações Qt, desde que você possa "
           "cumprir os termos e condições das respectivas licenças.",
        ru="Qt по лицензии GNU (L)GPL подходит для разработки приложений Qt при условии соблюдения условий "
           "соответствующих лицензий.",
        jp="GNU (L)GPL に基づく Qt は、各ライセンスの条件を満たせる場合に、Qt アプリケーションの開発に"
           "適しています。",
        kr="GNU (L)GPL에 따른 Qt는 해당 라이선스의 조건을 준수할 수 있는 경우 Qt 애플리케이션 개발에 "
           "적합합니다.",
        cn="以 GNU (L)GPL 授权的 Qt 适用于开发 Qt 应用程序，前提是您能够遵守相应许可证的条款和条件。",
        tw="以 GNU (L)GPL 授權的 Qt 適用於開發 Qt 應用程式，前提是您能夠遵守相應授權的條款與條件。"),
    dict(
        en="Please see qt.io/licensing for an overview of Qt licensing.",
        de="Eine Übersicht über die Lizenzierung von Qt finden Sie unter qt.io/licensing.",
        es="Consulte qt.io/licensing para obtener una visión general de las licencias de Qt.",
        fr="Consultez qt.io/licensing pour un aperçu des licences Qt.",
        it="Per una panoramica delle licenze Qt consultare qt.io/licensing.",
        br="Consulte qt.io/licensing para uma visão geral do licenciamento do Qt.",
        ru="Обзор лицензирования Qt см. на qt.io/licensing.",
        jp="Qt のライセンスの概要については qt.io/licensing を参照してください。",
        kr="Qt 라이선스 개요는 qt.io/licensing을 참조하십시오.",
        cn="有关 Qt 许可的概述，请参阅 qt.io/licensing。",
        tw="有關 Qt 授權的概述，請參閱 qt.io/licensing。"),
    dict(
        en="Copyright (C) 2020 The Qt Company Ltd and other contributors.",
        de="Copyright (C) 2020 The Qt Company Ltd und andere Mitwirkende.",
        es="Copyright (C) 2020 The Qt Company Ltd y otros colaboradores.",
        fr="Copyright (C) 2020 The Qt Company Ltd et autres contributeurs.",
        it="Copyright (C) 2020 The Qt Company Ltd e altri collaboratori.",
        br="Copyright (C) 2020 The Qt Company Ltd e outros colaboradores.",
        ru="Copyright (C) 2020 The Qt Company Ltd и другие участники.",
        jp="Copyright (C) 2020 The Qt Company Ltd およびその他の貢献者。",
        kr="Copyright (C) 2020 The Qt Company Ltd 및 기타 기여자.",
        cn="Copyright (C) 2020 The Qt Company Ltd 及其他贡献者。",
        tw="Copyright (C) 2020 The Qt Company Ltd 及其他貢獻者。"),
    dict(
        en="Qt and the Qt logo are trademarks of The Qt Company Ltd.",
        de="Qt und das Qt-Logo sind Marken der The Qt Company Ltd.",
        es="Qt y el logotipo de Qt son marcas comerciales de The Qt Company Ltd.",
        fr="Qt et le logo Qt sont des marques de The Qt Company Ltd.",
        it="Qt e il logo Qt sono marchi di The Qt Company Ltd.",
        br="Qt e o logotipo do Qt são marcas comerciais da The Qt Company Ltd.",
        ru="Qt и логотип Qt являются товарными знаками The Qt Company Ltd.",
        jp="Qt および Qt ロゴは The Qt Company Ltd の商標です。",
        kr="Qt 및 Qt 로고는 The Qt Company Ltd의 상표입니다.",
        cn="Qt 和 Qt 徽标是 The Qt Company Ltd 的商标。",
        tw="Qt 與 Qt 標誌是 The Qt Company Ltd 的商標。"),
    dict(
        en="Qt is The Qt Company Ltd product developed as an open source project. See qt.io for more "
           "information.",
        de="Qt ist ein Produkt der The Qt Company Ltd, das als Open-Source-Projekt entwickelt wird. Weitere "
           "Informationen finden Sie unter qt.io.",
        es="Qt es un producto de The Qt Company Ltd desarrollado como proyecto de código abierto. Consulte "
           "qt.io para más información.",
        fr="Qt est un produit de The Qt Company Ltd développé en tant que projet open source. Consultez qt.io "
           "pour plus d'informations.",
        it="Qt è un prodotto di The Qt Company Ltd sviluppato come progetto open source. Per maggiori "
           "informazioni consultare qt.io.",
        br="O Qt é um produto da The Qt Company Ltd desenvolvido como projeto de código aberto. Consulte "
           "qt.io para mais informações.",
        ru="Qt — продукт The Qt Company Ltd, разрабатываемый как проект с открытым исходным кодом. "
           "Подробнее см. на qt.io.",
        jp="Qt は The Qt Company Ltd の製品で、オープンソースプロジェクトとして開発されています。詳しくは "
           "qt.io を参照してください。",
        kr="Qt는 오픈 소스 프로젝트로 개발되는 The Qt Company Ltd의 제품입니다. 자세한 내용은 qt.io를 "
           "참조하십시오.",
        cn="Qt 是 The Qt Company Ltd 的产品，作为开源项目开发。更多信息请参阅 qt.io。",
        tw="Qt 是 The Qt Company Ltd 的產品，以開放原始碼專案開發。更多資訊請參閱 qt.io。"),
]


def _license(source, key):
    """Translates the licence notice paragraph by paragraph; None if a paragraph is unknown."""
    import re

    known = {p["en"]: p for p in LICENSE_PARAGRAPHS}
    failed = []

    def paragraph(match):
        entry = known.get(match.group(1))
        if entry is None:
            failed.append(match.group(1))
            return match.group(0)
        return "<p>%s</p>" % entry["en" if key == "uk" else key]

    result = re.sub(r"<p>(.*?)</p>", paragraph, source, flags=re.S)
    return None if failed else result


def translation(context, source, lang):
    """The translation of source in context for the language lang, or None if the table has none."""
    key = _KEYS[lang]
    if source.startswith("<html>") and LICENSE_MARK in source:
        return _license(source, key)
    entry = _TABLE.get((context, source)) or _TABLE.get((None, source))
    return None if entry is None else entry[key]
