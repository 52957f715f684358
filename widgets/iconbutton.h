#pragma once

#include <QIcon>
#include <QWidget>

namespace Ui {
class Iconbutton;
}

namespace fenra {
namespace GlobalElements {

// An image button of the house style. It shows its pressed image while the finger
// is down and acts when the finger lifts, wherever that is.
class Iconbutton : public QWidget
{
    Q_OBJECT
public:
    explicit Iconbutton(QWidget* parent = nullptr);
    ~Iconbutton() override;

    // Loads both images (a second call replaces them) and shows the released one.
    void SetupIconbutton(const QString& pressedIcon, const QString& releasedIcon);

    void Enable();
    void Disable();

    void SetCheckable(bool checkable);
    void SetChecked(bool checked);
    bool IsChecked() const;

    // Shows this image now; the stored pressed and released images stay as they are.
    void SetIcon(const QIcon& icon);
    // Replaces the inner button's style sheet.
    void SetStyleSheet(const QString& styleSheet);

Q_SIGNALS:
    void Signal_ButtonClicked();

private Q_SLOTS:
    void on_pushButton_icon_pressed();
    void on_pushButton_icon_released();

private:
    Ui::Iconbutton* ui;
    QIcon pressedImage;
    QIcon releasedImage;
    bool hasPressedImage = false;
    bool hasReleasedImage = false;
};

} // namespace GlobalElements
} // namespace fenra
