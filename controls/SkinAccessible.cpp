// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinAccessible.h"

#include "controls/Label.h"
#include "controls/LabelText.h"
#include "controls/SkinButton.h"
#include "controls/SkinComboButton.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinScrollBar.h"
#include "controls/SkinSlider.h"
#include "controls/SkinText.h"
#include "skin/description/ControlTitles.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

// The words for a control whose window gave it no name: the skin's tooltip,
// else the title of its name.
QString NameOf(const QWidget& widget, const CSkinIdentity& identity)
{
    // The name the window set wins; without one the skin's tooltip is used, and only then the
    // title made from the control's skin name, so a window can always override the skin's words.
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName();
    if (!widget.toolTip().isEmpty())
        return widget.toolTip();
    return QString::fromStdString(ControlTitle(identity.m_strName));
}

QAccessible::Role ButtonRole(const CSkinButton& button)
{
    // The role follows the click rule: Toggle flips the check, so a check box; Set only checks, so
    // an option button; Keep never changes it, so a push button, which is also what any other
    // value falls through to.
    switch (button.ClickRule()) {
    case CheckOnRelease::Toggle:
        return QAccessible::CheckBox;
    case CheckOnRelease::Set:
        return QAccessible::RadioButton;
    case CheckOnRelease::Keep:
        break;
    }
    return QAccessible::PushButton;
}

class CButtonAccessible final : public QAccessibleWidget {
public:
    // The role is fixed here, once, while state() and actionNames() ask for the click rule on each
    // call.
    explicit CButtonAccessible(CSkinButton* button)
        : QAccessibleWidget(button, ButtonRole(*button))
    {
    }

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            // The drop-down button of a combo box has no words of its own.
            if (dynamic_cast<const CSkinComboButton*>(&Button()) && Button().toolTip().isEmpty())
                return QStringLiteral("Show the choices");
            return NameOf(Button(), Button());
        case QAccessible::Description:
            // With no shortcut the description is empty, not a bare "Shortcut: " label.
            return Button().ShortcutText().isEmpty() ? QString()
                                                     : QStringLiteral("Shortcut: %1").arg(Button().ShortcutText());
        case QAccessible::Accelerator:
            return Button().ShortcutText();
        default:
            return QAccessibleWidget::text(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Only toggle and option buttons are checkable; the checked state is read live from
        // m_bChecked, so a click shows at once.
        if (Button().ClickRule() != CheckOnRelease::Keep) {
            state.checkable = true;
            state.checked = Button().m_bChecked;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        // The button's own action is put first; keyBindingsForAction relies on that position to
        // attach the shortcut to it alone.
        const QString& own = Button().ClickRule() == CheckOnRelease::Keep ? QAccessibleActionInterface::pressAction()
                                                                          : QAccessibleActionInterface::toggleAction();
        return QStringList { own } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        // Both names go through Click, just as a mouse release over the button does: nothing
        // happens while disabled, the check changes by the click rule, and released is emitted.
        if (name == QAccessibleActionInterface::pressAction() || name == QAccessibleActionInterface::toggleAction())
            Button().Click();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == actionNames().front() && !Button().ShortcutText().isEmpty())
            return { Button().ShortcutText() };
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // widget() is the button handed to the constructor, and Factory builds this class only for a
    // CSkinButton.
    CSkinButton& Button() const { return *static_cast<CSkinButton*>(widget()); }
};

class CSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CSliderAccessible(CSkinSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Exposing the value interface is what lets a screen reader read and set the position and
        // learn the range.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return NameOf(Slider(), Slider());
        if (type == QAccessible::Value)
            return QString::number(Slider().GetPos());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return Slider().GetPos(); }
    // As the keys move it: without a report.
    void setCurrentValue(const QVariant& value) override { Slider().SetPos(value.toInt()); }
    QVariant maximumValue() const override { return Slider().GetRangeMax(); }
    QVariant minimumValue() const override { return Slider().GetRangeMin(); }
    // The slider moves in whole steps of one position.
    QVariant minimumStepSize() const override { return 1; }

private:
    CSkinSlider& Slider() const { return *static_cast<CSkinSlider*>(widget()); }
};

class CLabelAccessible final : public QAccessibleWidget {
public:
    explicit CLabelAccessible(CLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            // The name is the caption itself, passed through LabelLines and SkinText, rather than
            // a name from the window.
            const auto& label = *static_cast<const CLabel*>(widget());
            return SkinText(LabelLines(label.CaptionText()));
        }
        return QAccessibleWidget::text(type);
    }
};

// The combo box as one object, named by its window and valued with the
// text chosen; its parts, siblings on the window, are read on their own.
class CComboAccessible final : public QAccessibleWidget {
public:
    explicit CComboAccessible(CSkinComboFrame* frame)
        : QAccessibleWidget(frame, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        const auto& frame = *static_cast<const CSkinComboFrame*>(widget());
        if (type == QAccessible::Name)
            return NameOf(frame, frame);
        if (type == QAccessible::Value)
            return frame.Edit() ? frame.Edit()->text() : QString();
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override
    {
        // Showing the list is the combo box's own action, offered ahead of the inherited ones.
        return QStringList { QAccessibleActionInterface::showMenuAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        // The request goes to the frame's ToggleList, the same call whether it opens or closes the
        // list.
        if (name == QAccessibleActionInterface::showMenuAction())
            static_cast<CSkinComboFrame*>(widget())->ToggleList();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Objects that are not widgets get nullptr, and Qt then looks elsewhere for their interface.
    if (!widget)
        return nullptr;
    // The class name Qt passes is ignored: the casts decide, so subclasses such as the combo's
    // drop-down button are covered, and the first matching cast, in this order, wins.
    if (auto* button = dynamic_cast<CSkinButton*>(widget))
        return new CButtonAccessible(button);
    if (auto* slider = dynamic_cast<CSkinSlider*>(widget))
        return new CSliderAccessible(slider);
    if (auto* label = dynamic_cast<CLabel*>(widget))
        return new CLabelAccessible(label);
    if (auto* combo = dynamic_cast<CSkinComboFrame*>(widget))
        return new CComboAccessible(combo);
    // Scroll bars need nothing of their own beyond the role and a fixed name.
    if (auto* bar = dynamic_cast<CSkinScrollBar*>(widget))
        return new QAccessibleWidget(bar, QAccessible::ScrollBar, QStringLiteral("Scroll bar"));
    // Any other widget, such as the edit boxes and lists, returns nullptr here and keeps Qt's own
    // interface.
    return nullptr;
}

} // namespace

namespace SkinAccessible {

void Install()
{
    // A function-local static is initialised only once, even under concurrent calls, so repeated
    // Install calls never register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace SkinAccessible
