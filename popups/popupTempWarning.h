#pragma once

#include <QDialog>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QTimer;

namespace Ui {
class PopupTempWarning;
}

namespace fenra {
namespace Popups {

// Warning shown while the chamber is hot and the door is not closed. The warning
// image blinks (500 ms on, 500 ms off); the door button asks the furnace to
// close the door.
class PopupTempWarning : public QDialog
{
    Q_OBJECT

public:
    static constexpr int blinkIntervalMs = 500;

    explicit PopupTempWarning(QWidget* parent = nullptr);
    ~PopupTempWarning() override;

    // Starts the blink timer and shows the popup.
    void Show();
    // Stops the blink timer and hides the popup.
    void Hide();
    // Sets the window title again in the current language.
    void Translate();

    const QTimer* BlinkTimer() const { return blinkTimer; }

Q_SIGNALS:
    void SignalRequestDoorClose();

public Q_SLOTS:
    // One blink step: shows or hides the warning image.
    void SlotToggleGraphic();
    // The door button was pressed and released.
    void SlotRequestDoorClose();

private:
    Ui::PopupTempWarning* ui;
    QTimer* blinkTimer;
    QGraphicsScene* scene;
    QGraphicsPixmapItem* pixmapItem;
};

} // namespace Popups
} // namespace fenra
