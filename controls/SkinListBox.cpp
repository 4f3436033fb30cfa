// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinListBox.h"

#include "base/QtPixelGeometry.h"
#include "controls/ListLayout.h"
#include "controls/SkinScrollBar.h"
#include "skin/painting/SkinPainting.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The list's font as the skin's platform makes it: 18 pixels from the top
// of the highest character to the bottom of the lowest, 10 pixels the
// average character's width.
constexpr int kFontCellHeight = 18;
constexpr int kFontAverageWidth = 10;
// Between a cell's edges and its text.
constexpr int kCellPadding = 2;

QFont ListFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kFontCellHeight);
    font.setPixelSize(FontPixelsForCellHeight(kFontCellHeight, QFontMetrics(font).height()));
    font.setStretch(FontStretch(kFontAverageWidth, QFontMetrics(font).averageCharWidth()));
    return font;
}

// Every row has the same height; painting is the list's own (drawRow).
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return { 0, m_height }; }

private:
    int m_height;
};

// `text`, cut with an ellipsis where it is wider than `width`. Qt's own
// cutting measures a stretched font wider than it draws, and would cut
// texts that fit.
QString Fitted(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.horizontalAdvance(text) <= width ? text : metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace

CSkinListBox::CSkinListBox(QWidget* parent)
    : CSkinListBox(parent, CListRows::Numbering::Numbered, ExtendedSelection)
{
}

CSkinListBox::CSkinListBox(QWidget* parent, CListRows::Numbering numbering, SelectionMode selection)
    : QTreeView(parent)
    , m_pRows(new CListRows(numbering, this))
{
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(selection);
    setAllColumnsShowFocus(true);
    // One line of the skinned bar is one row; the view's own bars never show.
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    setFont(ListFont());
    m_nRowHeight = fontMetrics().height() + 2;
    setItemDelegate(new RowHeightDelegate(m_nRowHeight, this));
    setModel(m_pRows);
    ApplyColors();
}

CSkinListBox::~CSkinListBox() = default;

void CSkinListBox::SetBackColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrBack = color;
    ApplyColors();
}

void CSkinListBox::SetForeColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrText = color;
    ApplyColors();
}

void CSkinListBox::SetSelBackColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrSelBack = color;
    ApplyColors();
}

void CSkinListBox::SetSelTextColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrSelText = color;
    ApplyColors();
}

void CSkinListBox::ApplyColors()
{
    // The area below the last row shows the rows' background colour.
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        colors.setColor(group, QPalette::Base, ToQColor(m_clrBack));
    setPalette(colors);
    viewport()->update();
}

void CSkinListBox::CreateSkinScrollBar(const ScrollBarFiles& paths)
{
    auto bar = std::make_unique<CSkinScrollBar>(parentWidget());
    CSkinScrollBar* raw = bar.get();
    m_scroll.Reset(std::move(bar), raw);
    raw->LoadPartBitmaps(paths);
    raw->SetBackColor(m_clrBack);
    raw->SetList(this);
    raw->show();
    PlaceScrollBar();
}

void CSkinListBox::PlaceScrollBar()
{
    if (!m_scroll)
        return;
    const ListPlacement placed = ::PlaceScrollBar(QtPixelGeometry::ToPixelRect(geometry()), m_scroll->BarWidth());
    setGeometry(QtPixelGeometry::ToQRect(placed.list));
    m_scroll->setGeometry(QtPixelGeometry::ToQRect(placed.bar));
    m_scroll->UpdateThumb();
    SetColumnWidths();
}

void CSkinListBox::AddItem(const std::string& text)
{
    const int row = GetItemCount();
    m_pRows->Append(QString::fromStdString(text));
    // Only the widest number can widen the number column.
    if (m_pRows->TextColumn() > 0 && RowNumberText(row).size() != m_nNumberChars) {
        m_nNumberChars = RowNumberText(row).size();
        SetColumnWidths();
    }
}

QString CSkinListBox::GetItemText(int row, int column) const
{
    return m_pRows->index(row, column).data().toString();
}

int CSkinListBox::NumberColumnWidth() const
{
    if (GetItemCount() == 0)
        return kNumberColumnWidth;
    const QString widest = QString::fromStdString(RowNumberText(GetItemCount() - 1));
    return std::max(kNumberColumnWidth, fontMetrics().horizontalAdvance(widest) + 2 * kCellPadding);
}

void CSkinListBox::SetColumnWidths()
{
    // The viewport takes its size only once the list is laid out; without
    // frame and bars it is the list's own.
    const int listWidth = contentsRect().width();
    const int barWidth = m_scroll ? m_scroll->width() : 0;
    if (m_pRows->TextColumn() == 0) {
        setColumnWidth(0, listWidth);
        return;
    }
    const int numbers = NumberColumnWidth();
    setColumnWidth(0, numbers);
    setColumnWidth(1, std::max(TextColumnWidth(listWidth, barWidth) - (numbers - kNumberColumnWidth), 0));
}

void CSkinListBox::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    SetColumnWidths();
}

void CSkinListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // A selected row is coloured across the whole row, beyond its columns,
    // which is more than the view repaints by itself.
    viewport()->update();
}

void CSkinListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = selectionModel()->isRowSelected(index.row(), index.parent());
    const QRect row(0, option.rect.y(), viewport()->width(), option.rect.height());
    painter->fillRect(row, ToQColor(selected ? m_clrSelBack : m_clrBack));
    painter->setPen(ToQColor(selected ? m_clrSelText : m_clrText));
    painter->setFont(font());
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < m_pRows->columnCount(); ++column) {
        const QRect cell = QRect(columnViewportPosition(column), row.y(), columnWidth(column), row.height())
                               .adjusted(kCellPadding, 0, -kCellPadding, 0);
        const bool number = column < m_pRows->TextColumn();
        const QString text = Fitted(metrics, m_pRows->index(index.row(), column).data().toString(), cell.width());
        painter->drawText(cell, Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft), text);
    }
}
