// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinComboFrame.h"

#include "base/QtPixelGeometry.h"
#include "controls/ComboLayout.h"
#include "controls/SkinComboButton.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboList.h"
#include "controls/SkinScrollBar.h"
#include "skin/painting/SkinPainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

template<class Part>
Part& MakePart(COwnedControl<Part>& owner, QWidget* parent, const QRect& place, const char* name)
{
    auto part = std::make_unique<Part>(parent);
    Part* raw = part.get();
    owner.Reset(std::move(part), raw);
    raw->setGeometry(place);
    raw->m_strName = name;
    return *raw;
}

} // namespace

CSkinComboFrame::CSkinComboFrame(QWidget* parent)
    : CSkinWidget(parent)
{
    // Presses and moves over the frame go to what lies beneath, the dialog
    // included, which closes the list when the pointer leaves it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CSkinComboFrame::~CSkinComboFrame() = default;

void CSkinComboFrame::MeasureButton(const std::string& path)
{
    QImage strip;
    const PixelSize frame
        = LoadBitmapFile(path, strip) ? ButtonFrameSize({ strip.width(), strip.height() }) : PixelSize {};
    m_cxButton = frame.width;
    m_cyButton = frame.height;
}

void CSkinComboFrame::LayoutParts(int x1, int y1, int x2, int y2)
{
    const ComboLayout layout = ::LayoutParts(x1, y1, x2, y2, { m_cxButton, m_cyButton });
    m_rcEdit = QtPixelGeometry::ToWidgetGeometry(layout.m_rcEdit);
    m_rcButton = QtPixelGeometry::ToWidgetGeometry(layout.m_rcButton);
    m_rcList = QtPixelGeometry::ToWidgetGeometry(layout.m_rcList);
    m_rcWhole = QtPixelGeometry::ToWidgetGeometry(layout.m_rcWhole);
    // The borders lie one pixel outside the parts.
    setGeometry(m_rcWhole.adjusted(-1, -1, 1, 1));
}

CSkinComboButton& CSkinComboFrame::CreateButton()
{
    CSkinComboButton& button = MakePart(m_pComboButton, parentWidget(), m_rcButton, "COMBO_BTN");
    connect(&button, &CSkinButton::released, this, [this] { ToggleList(); });
    // The keyboard chooses in the edit part (see eventFilter): one stop of
    // Tab for the whole box.
    button.setFocusPolicy(Qt::NoFocus);
    return button;
}

CSkinComboEdit& CSkinComboFrame::CreateEdit()
{
    CSkinComboEdit& edit = MakePart(m_pComboEdit, parentWidget(), m_rcEdit, "COMBO_EDIT");
    edit.installEventFilter(this);
    return edit;
}

CSkinComboList& CSkinComboFrame::CreateList()
{
    CSkinComboList& list = MakePart(m_pComboList, parentWidget(), m_rcList, "COMBO_LIST");
    connect(&list, &CSkinComboList::chosen, this, [this](const QString& text) { OnItemChosen(text); });
    list.setFocusPolicy(Qt::NoFocus);
    return list;
}

bool CSkinComboFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Edit() || event->type() != QEvent::KeyPress)
        return CSkinWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const CSkinComboList* list = List();
    if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || !list || list->GetItemCount() == 0)
        return false;
    // The row after (or before) the one whose text the edit part shows;
    // the first (or last) when it shows none of them.
    const int count = list->GetItemCount();
    int row = 0;
    while (row < count && list->GetRowText(row) != Edit()->text())
        ++row;
    const int step = key->key() == Qt::Key_Down ? 1 : -1;
    const int next = row == count ? (step > 0 ? 0 : count - 1) : std::clamp(row + step, 0, count - 1);
    Edit()->setText(list->GetRowText(next));
    return true;
}

void CSkinComboFrame::ToggleList()
{
    if (CSkinComboList* list = List()) {
        CSkinScrollBar* bar = list->ScrollBar();
        if (m_bListHidden) {
            // Above whatever it covers, also what was built after it.
            list->raise();
            list->show();
            if (bar) {
                bar->raise();
                bar->show();
            }
        } else {
            if (bar)
                bar->hide();
            list->hide();
        }
    }
    m_bListHidden = !m_bListHidden;
    update();
}

void CSkinComboFrame::AddString(const std::string& text)
{
    if (CSkinComboList* list = List())
        list->AddItem(text);
}

void CSkinComboFrame::OnItemChosen(const QString& text)
{
    m_bListHidden = false;
    if (CSkinComboEdit* edit = Edit())
        edit->setText(text);
    ToggleList();
}

void CSkinComboFrame::paintEvent(QPaintEvent*)
{
    const CSkinComboEdit* edit = Edit();
    if (!edit)
        return;
    QPainter painter(this);
    // The borders are placed in the dialog's coordinates.
    painter.translate(-pos());
    edit->DrawFrame(painter);
    if (IsListShown() && List())
        DrawOutline(painter, m_rcList.adjusted(-1, -1, 1, 1), edit->BorderColor());
}
