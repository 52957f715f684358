#include "popupQRCode.h"
#include "ui_popupQRCode.h"

#include "popupstyle.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>

namespace fenra {
namespace Popups {

PopupQRCode::PopupQRCode(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupQRCode)
    , scene(nullptr)
    , pixmapItem(nullptr)
{
    // (made a child after its form is built: the view's size below is taken as
    // the form sets it up in a window of its own)
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_QROK);

    // The view has a fixed size and no scroll bars, so its viewport is its contents
    // rectangle; the viewport widget itself gets its size only when first shown.
    scene = new QGraphicsScene(QRectF(QPointF(0, 0), ui->graphicsView->contentsRect().size()), this);
    pixmapItem = scene->addPixmap(QPixmap());
    ui->graphicsView->setScene(scene);
}

PopupQRCode::~PopupQRCode()
{
    delete ui;
}

void PopupQRCode::InitQRCode(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return;

    const QImage image(imagePath);
    if (image.isNull()) {
        QMessageBox::information(this, tr("Image Viewer"), tr("Error Displaying QR Code"), QMessageBox::Ok);
        return;
    }

    const QSize size = ui->graphicsView->contentsRect().size();
    pixmapItem->setPixmap(QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    pixmapItem->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), size));
    ui->graphicsView->centerOn(pixmapItem);
    ui->graphicsView->show();
}

QPixmap PopupQRCode::ShownImage() const
{
    return pixmapItem->pixmap();
}

void PopupQRCode::on_pushButton_QROK_clicked()
{
    close();
}

} // namespace Popups
} // namespace fenra
