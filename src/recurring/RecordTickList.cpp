#include "recurring/RecordTickList.h"

#include "recurring/RecurringText.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int RowHeight = 16;
constexpr int CheckSize = 16;

// A check mark in the CheckSize square at `corner`, drawn straight onto the row so that it is as
// sharp as the screen's pixels allow.
void DrawCheckMark(QPainter& painter, QPoint corner, const QColor& mark)
{
    painter.save();
    painter.translate(corner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
    painter.restore();
}

class TTickRowDelegate : public QStyledItemDelegate {
public:
    explicit TTickRowDelegate(TRecordTickList& list)
        : QStyledItemDelegate(&list)
        , m_List(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool focus = option.state & QStyle::State_HasFocus;
        painter->save();
        painter->fillRect(r, focus ? QColor(Qt::black) : option.palette.color(QPalette::Base));
        if (m_List.IsTicked(index.row()))
            DrawCheckMark(*painter, r.topLeft(), focus ? Qt::white : Qt::black);
        painter->setPen(focus ? Qt::white : Qt::black);
        painter->setFont(option.font);
        const QRect textArea = r.adjusted(CheckSize + 5, 0, 0, 0);
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          RecordDisplayText(index.data().toString()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }

private:
    TRecordTickList& m_List;
};

} // namespace

TRecordTickList::TRecordTickList(QWidget* parent)
    : QListWidget(parent)
{
    setFont(QFont("Arial", 9));
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TTickRowDelegate(*this));
}

void TRecordTickList::SetRecords(const QStringList& records)
{
    clear();
    addItems(records);
}

QStringList TRecordTickList::Records() const
{
    QStringList records;
    for (int row = 0; row < count(); ++row)
        records += item(row)->text();
    return records;
}

QStringList TRecordTickList::TickedRecords() const
{
    QStringList records;
    for (int row = 0; row < count(); ++row) {
        if (IsTicked(row))
            records += item(row)->text();
    }
    return records;
}

bool TRecordTickList::IsTicked(int row) const
{
    const QListWidgetItem* rowItem = item(row);
    return rowItem && rowItem->isSelected();
}

void TRecordTickList::SetTicked(int row, bool ticked)
{
    if (QListWidgetItem* rowItem = item(row))
        rowItem->setSelected(ticked);
}

void TRecordTickList::TickAll(bool ticked)
{
    for (int row = 0; row < count(); ++row)
        item(row)->setSelected(ticked);
}
