#pragma once

#include <QWidget>

namespace Ui {
class TableHead;
}

namespace fenra {
namespace GlobalElements {

// The header above the editor's segment table: "#" and the symbols of the
// heating rate, target temperature and hold time columns.
class TableHead : public QWidget
{
    Q_OBJECT
public:
    explicit TableHead(QWidget* parent = nullptr);
    ~TableHead() override;

private:
    Ui::TableHead* ui;
};

} // namespace GlobalElements
} // namespace fenra
