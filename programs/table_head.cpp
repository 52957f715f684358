/*
 * Builds the segment table header's designer form on the widget and frees the form on destruction.
 */
#include "table_head.h"

#include "ui_table_head.h"

namespace fenra {
namespace GlobalElements {

TableHead::TableHead(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TableHead)
{
    ui->setupUi(this);
}

TableHead::~TableHead() { delete ui; }

} // namespace GlobalElements
} // namespace fenra
