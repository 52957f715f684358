#pragma once

// Registry of the pictures that widgetshots renders.
//
// A render function builds one widget with sample content and returns it; the
// tool takes ownership, shows it off screen, saves it as NAME.png and deletes it.
// Each source file of this folder registers its own functions with a static
// Registrar, e.g.
//
//   static widgetshots::Registrar shot("button_plain", [] {
//       auto* button = new fenra::GlobalElements::Button;
//       button->SetText(QStringLiteral("Favoriten"));
//       return button;
//   });
//
// By default the widget is placed on a page-like backdrop with a margin, so that
// drop shadows and transparent faces show as on the panel. Full-screen overlays
// (popups of 800 x 480) pass ShotOptions{} with backdrop = false; they are shown
// as windows of their own size (or `size`) and grabbed as they are.

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace widgetshots {

struct ShotOptions
{
    bool backdrop = true; // put the widget on the page backdrop
    int margin = 24;      // free space around the widget on the backdrop
    QSize size;           // size of the widget; empty: its own size, at least its minimum size hint
};

using RenderFunction = std::function<QWidget*()>;

struct Shot
{
    QString name;
    RenderFunction render;
    ShotOptions options;
};

void registerShot(const QString& name, RenderFunction render, ShotOptions options = ShotOptions());
// All registered pictures, sorted by name.
std::vector<Shot> registeredShots();

struct Registrar
{
    Registrar(const char* name, RenderFunction render, ShotOptions options = ShotOptions())
    {
        registerShot(QString::fromUtf8(name), std::move(render), options);
    }
};

} // namespace widgetshots
