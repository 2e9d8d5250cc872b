// A fresh Form1 per test, shown on the offscreen platform, with a recording error box; controls are
// found by their designer names and clicked with the mouse like a user would.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "editor/code_editor.h"
#include "tests/app/window_tables.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {

inline QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApp();
        SetApplicationTitle();
        form_ = std::make_unique<TForm1>(platform_);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    template <class W = QWidget>
    W* Find(std::string_view name) const {
        return form_->findChild<W*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    // A left click in the middle of the control, delivered to the window at that spot like a real
    // one: a control that is hidden or covered does not get it.
    void Click(std::string_view name) {
        QCoreApplication::processEvents();
        auto* button = Find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(button);
        QCoreApplication::processEvents();
        const QPoint spot = button->mapTo(form_.get(), button->rect().center());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, spot);
        QCoreApplication::processEvents();
    }

    // Shows a property page the way a user does: its category, then its palette button.
    void ShowPage(int page) {
        const golden::PaletteRow& row = golden::PaletteRowOfPage(page);
        Click("sBitBtn" + std::to_string(row.palettePage + 1));
        Click(row.control);
        QCoreApplication::processEvents();
    }

    QString EditorText() { return form_->Editor().Text(); }

    FakePlatform fakes_;
    FakeErrorBox& errors_ = fakes_.errorBox;
    Platform platform_ = fakes_.Get();
    std::unique_ptr<TForm1> form_;
};

}  // namespace tarnwick
