#pragma once

#include <QWidget>

namespace Ui {
class DisplayElement;
}

namespace fenra {
namespace GlobalElements {

// A read-only line of text (device data and the like).
class DisplayElement : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayElement(QWidget* parent = nullptr);
    ~DisplayElement() override;

    // The text as shown, with its two leading spaces.
    QString GetText() const;

public Q_SLOTS:
    // Shows the text with two leading spaces.
    void SetText(const QString& text);

private:
    Ui::DisplayElement* ui;
};

} // namespace GlobalElements
} // namespace fenra
