#pragma once

#include <QWidget>

namespace Ui {
class DisplayElementIcon;
}

namespace fenra {
namespace GlobalElements {

// A read-only line of text beside an image (temperature, material, remaining time).
class DisplayElementIcon : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayElementIcon(QWidget* parent = nullptr);
    ~DisplayElementIcon() override;

    // Shows the image; the image button itself does nothing when pressed.
    void SetupIconbutton(const QString& icon);
    // The text as shown, with its two leading spaces.
    QString GetText() const;

public Q_SLOTS:
    // Shows the text with two leading spaces.
    void SetText(const QString& text);

private:
    Ui::DisplayElementIcon* ui;
};

} // namespace GlobalElements
} // namespace fenra
