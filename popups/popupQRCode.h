#pragma once

#include <QDialog>

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace Ui {
class PopupQRCode;
}

namespace fenra {
namespace Popups {

// Shows the QR code image with the device data.
class PopupQRCode : public QDialog
{
    Q_OBJECT

public:
    explicit PopupQRCode(QWidget* parent = nullptr);
    ~PopupQRCode() override;

    // Loads the image and shows it at the size of the view. An empty path does
    // nothing; an image that cannot be loaded is reported in a message box.
    void InitQRCode(const QString& imagePath);

    // The image currently shown (null before the first successful load).
    QPixmap ShownImage() const;

private Q_SLOTS:
    void on_pushButton_QROK_clicked();

private:
    Ui::PopupQRCode* ui;
    QGraphicsScene* scene;
    QGraphicsPixmapItem* pixmapItem;
};

} // namespace Popups
} // namespace fenra
