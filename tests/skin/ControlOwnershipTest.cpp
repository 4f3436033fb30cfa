// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Label.h"
#include "controls/SkinButton.h"
#include "tests/skin/TestDialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

namespace {

// A button that counts how often it is destroyed: once, whatever happens
// to it, or the count (or AddressSanitizer) shows the double free.
class CountedButton : public CSkinButton {
public:
    CountedButton(QWidget* parent, int& destructions)
        : CSkinButton(parent)
        , m_destructions(destructions)
    {
    }
    ~CountedButton() override { ++m_destructions; }

private:
    int& m_destructions;
};

void ProcessDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct OwnershipCase {
    const char* what;
    // What happens to the control (made a child of `first`) before the
    // list lets it go; `first` and `second` are heap widgets the step may
    // delete.
    std::function<void(CSkinButton& control, std::unique_ptr<QWidget>& first, std::unique_ptr<QWidget>& second)> step;
    int sizeAfterStep;
};

const OwnershipCase kCases[] = {
    { "the list lets go first", [](CSkinButton&, auto&, auto&) {}, 1 },
    { "its parent dies first", [](CSkinButton&, auto& first, auto&) { first.reset(); }, 0 },
    { "reparented to a widget that dies first",
        [](CSkinButton& control, auto&, auto& second) {
            control.setParent(second.get());
            second.reset();
        },
        0 },
    { "reparented, then the old parent dies",
        [](CSkinButton& control, auto& first, auto& second) {
            control.setParent(second.get());
            first.reset();
        },
        1 },
    { "deleteLater, the list clears before the event loop runs",
        [](CSkinButton& control, auto&, auto&) { control.deleteLater(); }, 1 },
    { "deleteLater, the event loop runs first",
        [](CSkinButton& control, auto&, auto&) {
            control.deleteLater();
            ProcessDeferredDeletes();
        },
        0 },
};

TEST(ControlOwnership, EveryControlIsFreedExactlyOnce)
{
    for (const OwnershipCase& c : kCases) {
        int destructions = 0;
        auto first = std::make_unique<QWidget>();
        auto second = std::make_unique<QWidget>();
        QWidget keeper;
        {
            CSkinList<CSkinButton> list;
            QPointer<CSkinButton> control = list.Emplace<CountedButton>(first.get(), destructions);
            list.Emplace<CountedButton>(&keeper, destructions); // a neighbour that stays
            c.step(*control, first, second);
            EXPECT_EQ(list.GetSize(), c.sizeAfterStep + 1) << c.what;
            for (int i = 0; i < list.GetSize(); ++i)
                EXPECT_NE(list.GetAt(i), nullptr) << c.what;
            list.RemoveAll();
            EXPECT_TRUE(control.isNull()) << c.what;
            EXPECT_TRUE(list.IsEmpty()) << c.what;
        }
        ProcessDeferredDeletes();
        first.reset();
        second.reset();
        EXPECT_EQ(destructions, 2) << c.what;
    }
}

TEST(ControlOwnership, AControlWhoseQtChildIsInAListToo)
{
    // The parts of a composite control may be controls of their own, in the
    // same list or in another; clearing a list deletes each once.
    int destructions = 0;
    QWidget dialog;
    CSkinList<CSkinButton> frames;
    CSkinList<CSkinButton> parts;
    CSkinButton* frame = frames.Emplace<CountedButton>(&dialog, destructions);
    frames.Emplace<CountedButton>(frame, destructions);
    parts.Emplace<CountedButton>(frame, destructions);
    frames.RemoveAll();
    EXPECT_EQ(destructions, 3);
    EXPECT_TRUE(parts.IsEmpty());
}

TEST(ControlOwnership, TheDialogsControlsAndCaptionDieWithItOnce)
{
    int destructions = 0;
    QPointer<QWidget> caption;
    {
        TestDialog dialog;
        dialog.m_arrButtons.Emplace<CountedButton>(&dialog, destructions);
        auto label = std::make_unique<CLabel>(&dialog);
        caption = label.get();
        dialog.m_pCaption.Reset(std::move(label), caption.data());
        // The caption handed to a widget that is gone before the dialog.
        auto elsewhere = std::make_unique<QWidget>();
        caption->setParent(elsewhere.get());
        elsewhere.reset();
        EXPECT_TRUE(caption.isNull());
        EXPECT_FALSE(dialog.m_pCaption);
    }
    EXPECT_EQ(destructions, 1);
}

} // namespace
