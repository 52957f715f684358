/*
 * Blinking overheat warning: the constructor makes the dialog an overlay, centres the warning
 * image in a scene as large as the view, and connects a repeating timer to SlotToggleGraphic. Show
 * makes the image visible and starts the timer, and Hide stops it. Releasing the door button is
 * passed on as SignalRequestDoorClose.
 */
#include "popupTempWarning.h"
#include "ui_popupTempWarning.h"

#include "popupstyle.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPixmap>
#include <QTimer>

namespace fenra {
namespace Popups {

namespace {
const char* const warningImage = "://tempWarning.png";
}

PopupTempWarning::PopupTempWarning(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupTempWarning)
    , blinkTimer(new QTimer(this))
    , scene(nullptr)
    , pixmapItem(nullptr)
{
    // Made a child before setupUi, so the form's widgets are not set up again for a new parent.
    MakeOverlay(this);
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->widget_doorClose);

    // The image keeps its place in the frame while it is blinked away.
    QSizePolicy policy = ui->graphicsView->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->graphicsView->setSizePolicy(policy);

    const QSize viewSize = ui->graphicsView->size();
    scene = new QGraphicsScene(QRectF(QPointF(0, 0), viewSize), this);
    QPixmap image(QString::fromLatin1(warningImage));
    if (!image.isNull())
        image = image.scaled(viewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmapItem = scene->addPixmap(image);
    const QRectF bounds = pixmapItem->boundingRect();
    // Centres the scaled image: a 300 x 200 view holding a 200 x 200 image places it at (50, 0).
    pixmapItem->setPos((viewSize.width() - bounds.width()) / 2.0, (viewSize.height() - bounds.height()) / 2.0);
    ui->graphicsView->setScene(scene);
    ui->graphicsView->setAlignment(Qt::AlignCenter);

    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    blinkTimer->setInterval(blinkIntervalMs);
    blinkTimer->setSingleShot(false);
    connect(blinkTimer, &QTimer::timeout, this, &PopupTempWarning::SlotToggleGraphic);

    // Like the panel's image buttons, the door button acts when the finger lifts.
    connect(ui->widget_doorClose, &QPushButton::released, this, &PopupTempWarning::SlotRequestDoorClose);
}

PopupTempWarning::~PopupTempWarning()
{
    delete ui;
}

void PopupTempWarning::Show()
{
    // The last blink may have left the image hidden, so each showing starts with it visible.
    ui->graphicsView->setVisible(true);
    blinkTimer->start();
    show();
}

void PopupTempWarning::Hide()
{
    blinkTimer->stop();
    hide();
}

void PopupTempWarning::Translate()
{
    ui->retranslateUi(this);
}

void PopupTempWarning::SlotToggleGraphic()
{
    // isVisibleTo(this) ignores the popup's own visibility, so the image keeps blinking relative
    // to the popup whatever state the popup itself is in.
    ui->graphicsView->setVisible(!ui->graphicsView->isVisibleTo(this));
}

void PopupTempWarning::SlotRequestDoorClose()
{
    Q_EMIT SignalRequestDoorClose();
}

} // namespace Popups
} // namespace fenra
