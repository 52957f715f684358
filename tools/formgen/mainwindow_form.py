#!/usr/bin/env python3
"""Writes mainwindow/mainwindow.ui: the main window with its outer stack and the
25 pages of the inner stack, laid out for the 800 x 480 touch display.

This script is the one source of the form: change the layout here, run

    tools/formgen/mainwindow_form.py --output mainwindow/mainwindow.ui

and commit both. The form is written as indented XML, one property value a
line, so that a moved or renamed widget is a small diff. The test
"mainwindow_form" regenerates the form and fails when the two disagree."""
import argparse
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

TEXT = "rgb(83, 88, 91)"
ACCENT = "rgb(248, 167, 0)"
W, H = 800, 480
HEADER = 60
PAGE_H = H - HEADER
NAV_Y = PAGE_H - 58

CUSTOM = {
    "Button": ("fenra::GlobalElements::Button", "button.h"),
    "Iconbutton": ("fenra::GlobalElements::Iconbutton", "iconbutton.h"),
    "DisplayElement": ("fenra::GlobalElements::DisplayElement", "displayelement.h"),
    "DisplayElementIcon": ("fenra::GlobalElements::DisplayElementIcon", "displayelementicon.h"),
    "TestDisplayElement": ("fenra::GlobalElements::TestDisplayElement", "testdisplayelement.h"),
    "NumPad": ("fenra::GlobalElements::NumPad", "numpad.h"),
    "NewProgram": ("fenra::GlobalElements::NewProgram", "new_program.h"),
    "Chart": ("fenra::GlobalElements::Chart", "chart.h"),
}
used = set()


def geom(x, y, w, h):
    return ('<property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width>'
            '<height>%d</height></rect></property>' % (x, y, w, h))


def prop_str(name, value):
    return '<property name="%s"><string>%s</string></property>' % (name, escape(value))


def prop_notr(name, value):
    return '<property name="%s"><string notr="true">%s</string></property>' % (name, escape(value))


def font(family=None, size=None, bold=None):
    parts = []
    if family:
        parts.append("<family>%s</family>" % family)
    if size:
        parts.append("<pointsize>%d</pointsize>" % size)
    if bold is not None:
        parts.append("<weight>%d</weight><bold>%s</bold>" % (75 if bold else 50, "true" if bold else "false"))
    return '<property name="font"><font>%s</font></property>' % "".join(parts)


def widget(cls, name, x, y, w, h, extra=""):
    if cls in CUSTOM:
        used.add(cls)
        qcls = CUSTOM[cls][0]
    else:
        qcls = cls
    return '<widget class="%s" name="%s">%s%s</widget>\n' % (qcls, name, geom(x, y, w, h), extra)


def button(name, x, y, w=190, h=48):
    return widget("Button", name, x, y, w, h)


def icon(name, x, y):
    return widget("Iconbutton", name, x, y, 58, 44)


def label(name, x, y, w, h, text, size=14, align="Qt::AlignLeft|Qt::AlignVCenter", family="Montserrat", bold=False):
    extra = prop_str("text", text) + font(family, size, bold) + prop_notr("styleSheet", "color: %s; background: transparent;" % TEXT)
    extra += '<property name="alignment"><set>%s</set></property>' % align
    return widget("QLabel", name, x, y, w, h, extra)


def text_edit(name, x, y, w, h, hidden_frame=True):
    extra = '<property name="readOnly"><bool>true</bool></property>'
    extra += '<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>'
    extra += font("Source Sans Pro", 13)
    extra += prop_notr("styleSheet", "QTextEdit{ border: 0px; background: rgba(255,255,255,150); border-radius: 8px; color: %s; }" % TEXT)
    return widget("QTextEdit", name, x, y, w, h, extra)


def nav(page, exit=True, back=True, fwd=False, exit_name=None, back_name=None, fwd_name=None):
    out = ""
    if exit:
        out += icon(exit_name or "widget_exit" + page, 20, NAV_Y)
    if back:
        out += icon(back_name or "widget_back" + page, 92, NAV_Y)
    if fwd:
        out += icon(fwd_name or "widget_fwd" + page, W - 20 - 58, NAV_Y)
    return out


def scroll_list(area, contents, layout, x, y, w, h):
    return ('<widget class="QScrollArea" name="%s">%s'
            '<property name="frameShape"><enum>QFrame::NoFrame</enum></property>'
            '<property name="horizontalScrollBarPolicy"><enum>Qt::ScrollBarAlwaysOff</enum></property>'
            '<property name="widgetResizable"><bool>true</bool></property>'
            '%s'
            '<widget class="QWidget" name="%s">%s'
            '<layout class="QVBoxLayout" name="%s">'
            '<property name="spacing"><number>4</number></property>'
            '<property name="leftMargin"><number>8</number></property>'
            '<property name="topMargin"><number>8</number></property>'
            '<property name="rightMargin"><number>8</number></property>'
            '<property name="bottomMargin"><number>8</number></property>'
            '<item><spacer name="%s_spacer"><property name="orientation"><enum>Qt::Vertical</enum></property>'
            '<property name="sizeHint" stdset="0"><size><width>20</width><height>0</height></size></property></spacer></item>'
            '</layout></widget></widget>\n') % (
        area, geom(x, y, w, h), prop_notr("styleSheet", "QScrollArea, #%s { background: transparent; }" % contents),
        contents, geom(0, 0, w, h), layout, layout)


def page(name, body):
    return '<widget class="QWidget" name="%s">\n%s</widget>\n' % (name, body)


def grid(names, cols, x0, y0, dx=210, dy=62, w=190, h=48):
    out = ""
    for i, n in enumerate(names):
        out += button(n, x0 + (i % cols) * dx, y0 + (i // cols) * dy, w, h)
    return out


def centred_column(names, y0=40, dy=64, w=260):
    return grid(names, 1, (W - w) // 2, y0, dy=dy, w=w, h=52)


pages = []

# 0 page_StartUp: blank
pages.append(page("page_StartUp", ""))

# 1 page_DeviceData
body = ""
for i in range(1, 6):
    y = 40 + (i - 1) * 56
    body += label("label_Data%d" % i, 150, y, 220, 44, "TextLabel", 14, "Qt::AlignRight|Qt::AlignVCenter")
    body += widget("DisplayElement", "widget_Data%d" % i, 390, y, 300, 44)
pages.append(page("page_DeviceData", body))

# 2 page_Selftest
body = ""
for i, n in enumerate(["widget_testDoor", "widget_testHeatsystem", "widget_testCooling"]):
    body += widget("TestDisplayElement", n, 80, 30 + i * 60, 330, 48)
body += ('<widget class="QProgressBar" name="progressBar_selftest">%s'
         '<property name="maximum"><number>75</number></property><property name="value"><number>0</number></property>'
         '<property name="textVisible"><bool>false</bool></property>%s</widget>\n') % (
    geom(80, 222, 330, 14),
    prop_notr("styleSheet", "QProgressBar{ border: 0px; border-radius: 7px; background: rgb(225, 228, 230); }"
                            "QProgressBar::chunk{ border-radius: 7px; background: rgb(248, 167, 0); }"))
body += widget("QPushButton", "pushButton_info", 470, 30, 58, 44,
               prop_str("text", "") + '<property name="flat"><bool>true</bool></property>'
               + '<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>'
               + '<property name="iconSize"><size><width>44</width><height>44</height></size></property>')
body += text_edit("textEdit_test", 470, 84, 300, 180)
body += button("widget_redoSelftest", 500, NAV_Y - 2, 280, 48)
body += nav("Selftest")
pages.append(page("page_Selftest", body))

# 3 page_MainMenu
body = grid(["widget_MainMenuButtonHitlist", "widget_MainMenuButtonProgs",
             "widget_MainMenuButtonSettings", "widget_MainMenuButtonService"], 2, 30, 40, dx=250, dy=72, w=240, h=56)
body += button("widget_MainMenuButtonDoor", 30, 40 + 2 * 72, 240, 56)
body += button("widget_USBMenuQRCode", 280, 40 + 2 * 72, 240, 56)
body += widget("QPushButton", "pushButton_infoMainMenu", 540, 40, 58, 44,
               prop_str("text", "") + '<property name="flat"><bool>true</bool></property>'
               + '<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>'
               + '<property name="iconSize"><size><width>44</width><height>44</height></size></property>')
body += text_edit("textEdit_mainMenu", 540, 94, 240, 180)
pages.append(page("page_MainMenu", body))

# 4 page_MyHitlist
body = scroll_list("scrollArea_hitlist", "scrollAreaWidgetContents_hitlist", "verticalLayout_hitlist", 160, 8, 480, 330)
body += nav("Hitlist")
pages.append(page("page_MyHitlist", body))

# 5 page_Progs
body = centred_column(["widget_ProgsButtonLists", "widget_ProgsButtonNew", "widget_ProgsButtonService",
                       "widget_ProgsButtonDisplayOptions"])
body += nav("Progs", back=False)
pages.append(page("page_Progs", body))

# 6 page_Settings
body = grid(["widget_SettingsButtonLangSelect", "widget_SettingsButtonUnitSelect", "widget_SettingsButtonDateTime",
             "widget_SettingsButtonDeviceData", "widget_SettingsButtonDeviceReset",
             "widget_SettingsButtonDisplayOptions"], 2, 140, 30, dx=270, dy=70, w=250, h=52)
body += nav("Settings", back=False)
pages.append(page("page_Settings", body))

# 7 page_Service
body = grid(["widget_ServiceDeviceData", "widget_ServiceFailureMM", "widget_ServiceSelftest",
             "widget_LicenseButton", "widget_ServiceRecords", "widget_ServiceLabView"], 2, 170, 60, dx=250, dy=80,
            w=210, h=52)
# the leave for the next update to install an older version, across both columns,
# below the firing records button
body += button("widget_ServiceAllowOlder", 170, 300, 460, 52)
body += nav("Service", back=False)
pages.append(page("page_Service", body))

# 8 page_ServicePIN: the label beside the field; the pad writes one star per digit
# into the field, whose maximum length keeps the display at four stars.
body = label("label_servicePin", 20, 146, 170, 56, "Service-PIN:", 14, "Qt::AlignRight|Qt::AlignVCenter")
body += widget("QLineEdit", "lineEdit_servicePin", 200, 146, 180, 56,
               '<property name="maxLength"><number>4</number></property>'
               '<property name="readOnly"><bool>true</bool></property>'
               '<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>'
               '<property name="alignment"><set>Qt::AlignCenter</set></property>' + font("Montserrat Medium", 20)
               + prop_notr("styleSheet", "QLineEdit{ border: 2px solid %s; border-radius: 8px; background: white; color: %s; }"
                           % (ACCENT, TEXT)))
body += widget("NumPad", "widget_numpad", 400, 4, 300, 340)
body += nav("ServicePin", back=False)
pages.append(page("page_ServicePIN", body))

# 9 page_Lists
body = centred_column(["widget_ListsButtonHitlist", "widget_ListsButtonMyProgs", "widget_ListsButtonStaticProgs"], y0=60)
body += nav("Lists", back_name="widget_backProg")
pages.append(page("page_Lists", body))

# 10 page_MyProgs
body = scroll_list("scrollArea_myProgs", "scrollAreaWidgetContents_myProgs", "verticalLayout_myProgs", 160, 8, 480, 330)
body += button("widget_myProgsNew", W - 20 - 220, NAV_Y - 2, 220, 48)
body += nav("MyProgs")
pages.append(page("page_MyProgs", body))

# 11 page_FixProgs
body = scroll_list("scrollArea_fixProgs", "scrollAreaWidgetContents_fixProgs", "verticalLayout_fixProgs", 160, 8, 480, 330)
body += nav("FixProgs")
pages.append(page("page_FixProgs", body))

# 12 page_LangSelect
# The six languages offered on the page come first; the others (set only by the
# furnace) follow, so the visible buttons stand without gaps.
body = grid(["widget_Lang%d" % i for i in (1, 2, 4, 5, 6, 9, 3, 7, 8, 10, 11, 12)], 3, 85, 8, dx=215, dy=56, w=190, h=48)
# Names the active language when the furnace has set one the page does not offer
# (its text is set at run time).
body += widget("QLabel", "label_activeLanguage", 85, 130, 620, 40,
               font("Montserrat", 14) + prop_notr("styleSheet", "color: %s;" % TEXT)
               + '<property name="alignment"><set>Qt::AlignCenter</set></property>')
body += nav("Lang", fwd=True)
pages.append(page("page_LangSelect", body))

# 13 page_UnitSelect
body = centred_column(["widget_UnitC", "widget_UnitF"], y0=100, dy=80)
body += nav("Unit", fwd=True)
pages.append(page("page_UnitSelect", body))

# 14 page_DateTime
body = label("label_Date", 250, 60, 300, 56, "TextLabel", 26, "Qt::AlignCenter", "Montserrat", True)
body += label("label_Time", 250, 130, 300, 56, "TextLabel", 26, "Qt::AlignCenter", "Montserrat", True)
body += button("widget_DateTimeAdjust", 245, 220, 310, 52)
body += nav("DateTime", fwd=True)
pages.append(page("page_DateTime", body))

# 15 page_DeviceData2
body = ""
for i in range(1, 6):
    y = 20 + (i - 1) * 56
    body += label("label_Data%d2" % i, 150, y, 220, 44, "TextLabel", 14, "Qt::AlignRight|Qt::AlignVCenter")
    body += widget("DisplayElement", "widget_Data%d2" % i, 390, y, 300, 44)
body += nav("DeviceData2", fwd=True)
pages.append(page("page_DeviceData2", body))

# 16 page_NewProg: the program editor fills the page
pages.append(page("page_NewProg", widget("NewProgram", "widget_newProg", 0, 0, W, PAGE_H)))

# 17 page_playProg
body = widget("Chart", "widget_chart_play", 16, 0, 444, 359)
body += widget("DisplayElementIcon", "widget_showPlayMaterial", 480, 4, 250, 44)
body += widget("DisplayElementIcon", "widget_showPlayTemp", 480, 52, 250, 44)
body += widget("DisplayElementIcon", "widget_showPlayTime", 480, 100, 250, 44)
body += ('<widget class="QWidget" name="widget_playProgActions">%s'
         '<layout class="QVBoxLayout" name="verticalLayout_33">'
         '<property name="spacing"><number>6</number></property>'
         '<property name="leftMargin"><number>0</number></property><property name="topMargin"><number>0</number></property>'
         '<property name="rightMargin"><number>0</number></property><property name="bottomMargin"><number>0</number></property>'
         '<item>%s</item><item>%s</item>'
         '<item><spacer name="verticalSpacer_33"><property name="orientation"><enum>Qt::Vertical</enum></property>'
         '<property name="sizeHint" stdset="0"><size><width>20</width><height>0</height></size></property></spacer></item>'
         '</layout></widget>\n') % (geom(500, 150, 230, 190),
                                    '<widget class="fenra::GlobalElements::Button" name="widget_playProgChange"/>',
                                    '<widget class="fenra::GlobalElements::Button" name="widget_playProgDelete"/>')
# whether the end time above includes the furnace's final cooling (set at run time)
body += widget("QLabel", "label_playTimeNote", 500, 290, 280, 60,
               prop_notr("text", "") + font("Montserrat", 11) + '<property name="wordWrap"><bool>true</bool></property>'
               + prop_notr("styleSheet", "color: %s; background: transparent;" % TEXT)
               + '<property name="alignment"><set>Qt::AlignLeft|Qt::AlignTop</set></property>')
body += icon("widget_exitPlayNewProg", 20, NAV_Y)
body += icon("widget_backPlayNewProg", 92, NAV_Y)
body += icon("widget_doorPlayNewProg", 480, NAV_Y)
body += icon("widget_timerPreDry", 552, NAV_Y)
body += icon("widget_timerPlayProg", 624, NAV_Y)
body += icon("widget_playNewProg", 722, NAV_Y)
pages.append(page("page_playProg", body))

# 18 page_processProg
body = widget("Chart", "widget_chart_process", 16, 0, 444, 359)
body += widget("DisplayElementIcon", "widget_showProcessMaterial", 480, 4, 250, 44)
body += widget("DisplayElementIcon", "widget_showProcessTemp", 480, 52, 250, 44)
body += widget("DisplayElementIcon", "widget_showProcessTime", 480, 100, 250, 44)
# the result images are 58 x 44 and drawn once, beside the pre-drying symbol
body += widget("QWidget", "widget_processError", 552, 150, 58, 44,
               prop_notr("styleSheet", "background: rgba(0,0,0,0);"))
body += icon("widget_processErrorInfo", 722, 150)
body += icon("widget_processPreDryInfo", 480, 150)
# time left and current step of the firing, below the pre-drying symbol; the
# program sets their texts
for name, y, h, wrap in (("label_processTimeLeft", 204, 36, "false"), ("label_processStep", 244, 72, "true")):
    body += widget("QLabel", name, 528, y, 262, h,
                   font("Montserrat", 14) + prop_notr("styleSheet", "color: %s; background: transparent;" % TEXT)
                   + '<property name="alignment"><set>Qt::AlignLeft|Qt::AlignTop</set></property>'
                   + '<property name="wordWrap"><bool>%s</bool></property>' % wrap)
body += icon("widget_exitProcessProg", 20, NAV_Y)
body += icon("widget_backProcessProg", 92, NAV_Y)
body += icon("widget_doorProcessProg", 480, NAV_Y)
body += icon("widget_stopProcessProg", 722, NAV_Y)
pages.append(page("page_processProg", body))

# 19 page_ServiceProgs
body = scroll_list("scrollArea_serviceProgs", "scrollAreaWidgetContents_serviceProgs", "verticalLayout_serviceProgs",
                   160, 8, 480, 330)
body += nav("ServiceProgs")
pages.append(page("page_ServiceProgs", body))

# 20 page_FailureList
body = text_edit("textEdit_FailureList", 60, 10, 680, 320)
body += button("widget_deleteFailureList", W - 20 - 220, NAV_Y - 2, 220, 48)
body += nav("FailureList")
pages.append(page("page_FailureList", body))

# 21 page_DisplayOptions
body = centred_column(["widget_DisplayButtonManufacturer", "widget_DisplayButtonMaterial"], y0=90, dy=80)
body += nav("DisplayOptions")
pages.append(page("page_DisplayOptions", body))

# 22 page_DisplayManufacturer
body = scroll_list("scrollArea_displayManufacturer", "scrollAreaWidgetContents_displayManufacturer",
                   "verticalLayout_displayManufacturer", 270, 8, 260, 330)
body += nav("DisplayManufacturer", fwd=True)
pages.append(page("page_DisplayManufacturer", body))

# 23 page_DisplayMaterial
body = scroll_list("scrollArea_displayMaterial", "scrollAreaWidgetContents_displayMaterial",
                   "verticalLayout_displayMaterial", 270, 8, 260, 330)
body += nav("DisplayMaterial", fwd=True)
pages.append(page("page_DisplayMaterial", body))

# 24 page_USB
body = grid(["widget_USBMenuFWUpdate", "widget_USBMenuConfigUpdate", "widget_USBMenuLoadMyProgs",
             "widget_USBMenuSaveMyProgs", "widget_USBMenuBackup"], 2, 95, 30, dx=310, dy=72, w=300, h=52)
body += nav("USBMenu")
pages.append(page("page_USB", body))

assert len(pages) == 25

header = label("label_Name", 20, 8, 470, 44, "", 20, "Qt::AlignLeft|Qt::AlignVCenter", "Montserrat", True)
header += label("widget_temp", 500, 8, 140, 44, "", 16, "Qt::AlignRight|Qt::AlignVCenter", "Montserrat", False)
header += label("widget_time", 650, 8, 130, 44, "", 16, "Qt::AlignRight|Qt::AlignVCenter", "Montserrat", False)
inner = ('<widget class="QStackedWidget" name="stackedWidget">%s<property name="currentIndex"><number>10</number></property>\n%s</widget>\n'
         % (geom(0, HEADER, W, PAGE_H), "".join(pages)))

outer_pages = [
    page("page", header + inner),
    page("page_StartUp_2", ""),
    page("page_MatChange", icon("widget_acceptMaterialChanged", 560, 400) + icon("widget_rejectMaterialChanged", 660, 400)),
    page("page_DoorIso", icon("widget_doorIsolation_accept", 660, 400)),
]
outer = ('<widget class="QStackedWidget" name="stackedWidget_main">%s<property name="currentIndex"><number>0</number></property>\n%s</widget>\n'
         % (geom(0, 0, W, H), "".join(outer_pages)))

# The window has no style sheet of its own: one there would style every widget
# of the window and its popups, and restyle each page as it is added. The
# window's background, the page's gradient and the start-up picture are painted
# by the window itself, and the scroll bars get their look where they are.
customs = "".join('<customwidget><class>%s</class><extends>QWidget</extends><header>%s</header><container>1</container></customwidget>'
                  % CUSTOM[c] for c in sorted(used | {"Button"}))

ui = ('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n<class>fenra::Mainwindow::MainWindow</class>\n'
      '<widget class="QMainWindow" name="MainWindow">%s'
      '<property name="minimumSize"><size><width>%d</width><height>%d</height></size></property>'
      '<property name="windowTitle"><string notr="true">furnacepanel</string></property>'
      '<widget class="QWidget" name="centralWidget">\n%s</widget>\n</widget>\n'
      '<customwidgets>%s</customwidgets>\n<resources/>\n<connections/>\n</ui>\n') % (
    geom(0, 0, W, H), W, H, outer, customs)



def indented(xml_text):
    """The form as Designer lays it out: one element a line, one space a level."""
    root = ET.fromstring(xml_text)
    ET.indent(root, space=" ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def main(argv):
    default = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "..", "..", "mainwindow", "mainwindow.ui"))
    parser = argparse.ArgumentParser(description="Writes the main window form (%s)." % default)
    parser.add_argument("-o", "--output", required=True, metavar="FILE",
                        help="where to write the form; the repository's form is %s" % default)
    args = parser.parse_args(argv)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(indented(ui))
    print("wrote", args.output)


if __name__ == "__main__":
    main(sys.argv[1:])
