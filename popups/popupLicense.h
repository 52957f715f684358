#pragma once

#include <QWidget>

namespace Ui {
class PopupLicense;
}

namespace fenra {
namespace Popups {

// Full-screen notice about the application framework and its licence. Its texts
// come from the form only and do not follow language changes.
class PopupLicense : public QWidget
{
    Q_OBJECT

public:
    explicit PopupLicense(QWidget* parent = nullptr);
    ~PopupLicense() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_pushButton_ok_clicked();

private:
    // The text box grows to its whole text; the scroll area around it scrolls.
    void FitTextToContent();

    Ui::PopupLicense* ui;
};

} // namespace Popups
} // namespace fenra
