#pragma once

#include <QString>

namespace fenra {
namespace GlobalElements {

// The pages of the main window. Values 0..24 are also the indices of the inner
// page stack; the furnace addresses pages by these numbers on the wire.
class Pageinterface
{
public:
    Pageinterface() = default;

    // Fixed underlying type: the furnace may command any page number, and a value
    // without a page is still recorded and reported back.
    enum en_pages : int {
        page_StartUp = 0,
        page_DeviceData = 1,
        page_Selftest = 2,
        page_MainMenu = 3,
        page_MyHitlist = 4,
        page_Progs = 5,
        page_Settings = 6,
        page_Service = 7,
        page_ServicePIN = 8,
        page_Lists = 9,
        page_MyProgs = 10,
        page_FixProgs = 11,
        page_LangSelect = 12,
        page_UnitSelect = 13,
        page_DateTime = 14,
        page_DeviceData2 = 15,
        page_NewProg = 16,
        page_playProg = 17,
        page_processProg = 18,
        page_ServiceProgs = 19,
        page_FailureList = 20,
        page_DisplayOptions = 21,
        page_DisplayManufacturer = 22,
        page_DisplayMaterial = 23,
        page_USB = 24,
        page_ChangeProg = 25,
        page_None = 26
    };

    // Software version of the panel program, shown behind the controller's own.
    static QString versionInfo;
    // Version of this build (2.0.<commits>+g<commit>), shown beside versionInfo.
    static const QString buildVersion;
};

using en_pages = Pageinterface::en_pages;

} // namespace GlobalElements
} // namespace fenra
