// The window in each language: captions (English only in an English locale, as designed in every
// other), and a layout in which no caption is cut and nothing leaves the window.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/main_window.h"
#include "app/property_page.h"
#include "app/translations.h"
#include "tests/fakes/fake_platform.h"
#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

// Every text the window shows or tells a screen reader that is ours to word, by where it is;
// field contents (the snippets' texts) are left out. All property pages are built first.
std::map<QString, QString> Captions(TForm1& form) {
    for (int i = 0;; ++i) {
        try {
            form.PropertyPageAt(i);
        } catch (const std::out_of_range&) {
            break;
        }
    }
    std::map<QString, QString> captions;
    captions["window title"] = form.windowTitle();
    for (QWidget* w : form.findChildren<QWidget*>()) {
        QString where = w->objectName();
        if (where.isEmpty()) where = QString::fromLatin1(w->metaObject()->className());
        for (QWidget* p = w->parentWidget(); p && where.count(u'/') < 3; p = p->parentWidget())
            if (!p->objectName().isEmpty()) where = p->objectName() + u'/' + where;
        auto add = [&](const char* what, const QString& text) {
            if (text.isEmpty()) return;
            QString key = where + u' ' + QLatin1String(what);
            while (captions.count(key)) key += u'+';
            captions[key] = text;
        };
        if (auto* label = qobject_cast<QLabel*>(w)) add("text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add("text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add("title", group->title());
        add("tip", w->toolTip());
        add("name", w->accessibleName());
        add("description", w->accessibleDescription());
    }
    for (QMenu* menu : form.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->text().isEmpty())
                captions[menu->objectName() + u'/' + a->objectName()] = a->text();
    return captions;
}

bool HasHan(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han) return true;
    return false;
}

std::unique_ptr<TForm1> MakeWindow(const Platform& platform) {
    TestApp();
    auto form = std::make_unique<TForm1>(platform);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

TEST(WindowLanguage, EnglishInEnglishLocalesAsDesignedInAllOthers) {
    FakePlatform fakes;
    const Platform platform = fakes.Get();
    std::map<QString, QString> designed;
    {
        auto form = MakeWindow(platform);
        designed = Captions(*form);
    }
    ASSERT_GT(designed.size(), 200u);
    std::size_t withHan = 0;
    for (const auto& [where, text] : designed) withHan += HasHan(text);
    EXPECT_GT(withHan, 100u) << "the designed captions are Chinese and English";

    for (const char* locale : {"C", "POSIX", "zh_CN", "zh_TW", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        const InterfaceLanguage language{QLocale(locale)};
        auto form = MakeWindow(platform);
        EXPECT_EQ(Captions(*form), designed);
    }

    for (const char* locale : {"en", "en_GB"}) {
        SCOPED_TRACE(locale);
        const InterfaceLanguage language{QLocale(locale)};
        auto form = MakeWindow(platform);
        const std::map<QString, QString> english = Captions(*form);
        ASSERT_EQ(english.size(), designed.size());
        for (const auto& [where, text] : english)
            EXPECT_FALSE(HasHan(text)) << where.toStdString() << ": " << text.toStdString();
        EXPECT_TRUE(english.at("window title").startsWith("Tarnwick V0.1  "));
    }
}

// An emoji typed into a field is drawn from the colour emoji font, not as an empty box.
TEST(WindowFont, FieldsDrawEmojiInColour) {
    FakePlatform fakes;
    const Platform platform = fakes.Get();
    auto form = MakeWindow(platform);
    form->findChild<QAbstractButton*>("sSpeedButton4")->click();  // the header's page
    auto* field = form->findChild<QLineEdit*>("sEdit1");
    ASSERT_NE(field, nullptr);
    // Strongly coloured pixels, against the same field without the emoji (its frame may be
    // coloured where it has the focus).
    auto colourful = [field](const QString& text) {
        field->setText(text);
        QCoreApplication::processEvents();
        const QImage picture = field->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const QColor c = picture.pixelColor(x, y);
                    c.hsvSaturation() > 120 && c.value() > 80)
                    ++count;
        return count;
    };
    EXPECT_GT(colourful(QStringLiteral("🏠 首页")), colourful(QStringLiteral("H 首页")) + 8)
        << "no colour emoji font in the fields' fallback";
}

// Where `w` lies in `panel`'s coordinates.
QRect In(QWidget* panel, QWidget* w) {
    return QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
}

// Each language's window: the image page's units and the video's width and height share their
// rows; every caption is whole and at least 6 pixels inside the 240-pixel panel; the tools menu
// stays in the window and starts its items without an empty column for pictures.
TEST(WindowLayout, PairsShareRowsCaptionsAreWholeAndTheMenuStaysInside) {
    for (const char* locale : {"C", "en"}) {
        SCOPED_TRACE(locale);
        const InterfaceLanguage language{QLocale(locale)};
        FakePlatform fakes;
        const Platform platform = fakes.Get();
        auto form = MakeWindow(platform);
        QWidget* panel = form->findChild<QWidget*>("sPanel1");
        ASSERT_NE(panel, nullptr);

        for (const PageTable* page : Pages()) {
            SCOPED_TRACE(page->sheet);
            auto* open = form->findChild<QAbstractButton*>(
                QString::fromLatin1(page->palette.control.data(), page->palette.control.size()));
            ASSERT_NE(open, nullptr);
            open->click();
            QCoreApplication::processEvents();
            PropertyPage& sheet = form->PropertyPageAt(page->index);
            ASSERT_TRUE(sheet.isVisible());
            for (QLabel* label : sheet.findChildren<QLabel*>()) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_GE(label->width(), label->sizeHint().width()) << "cut";
                EXPECT_GE(In(panel, label).left(), 6);
                for (QWidget* p = label->parentWidget(); p != &sheet; p = p->parentWidget())
                    if (auto* group = qobject_cast<QGroupBox*>(p)) {
                        EXPECT_GE(In(group, label).left(), 5) << "against the group's frame";
                    }
            }
            for (QWidget* field : sheet.Fields()) {
                SCOPED_TRACE(field->objectName().toStdString());
                EXPECT_LE(In(panel, field).right(), panel->width() - 6);
                EXPECT_GE(field->width(), 40) << "squeezed";
            }
            for (QAbstractButton* button : sheet.Buttons())
                EXPECT_GE(button->width(), button->sizeHint().width()) << "cut";
        }
        const struct {
            const char* left;
            const char* right;
        } pairs[] = {
            {"sEdit23", "sComboBox19"}, {"sEdit22", "sComboBox20"}, {"sEdit32", "sEdit33"}};
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair.right);
            const QRect left = In(panel, form->findChild<QWidget*>(pair.left));
            const QRect right = In(panel, form->findChild<QWidget*>(pair.right));
            EXPECT_LE(std::abs(left.center().y() - right.center().y()), 2) << "not on one row";
            EXPECT_GT(right.left(), left.right());
        }

        for (QToolButton* button : form->findChildren<QToolButton*>()) {
            if (button->text().isEmpty()) continue;
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
                << "palette caption cut";
        }

        auto* tools = form->findChild<QToolButton*>("sSpeedButton23");
        auto* menu = form->findChild<QMenu*>("PopupMenu1");
        QRect menuArea;
        QImage picture;
        QRect firstItem;
        QTimer::singleShot(200, menu, [&] {
            menuArea = menu->geometry();
            picture = menu->grab().toImage();
            firstItem = menu->actionGeometry(menu->actions().first());
            menu->hide();
        });
        QTest::mouseClick(tools, Qt::LeftButton);
        QTest::qWait(300);
        ASSERT_FALSE(menuArea.isNull()) << "the menu did not open";
        const QRect window(form->mapToGlobal(QPoint(0, 0)), form->size());
        EXPECT_TRUE(window.contains(menuArea)) << "the menu runs past the window";
        EXPECT_EQ(menuArea.right(), tools->mapToGlobal(QPoint(tools->width() - 1, 0)).x())
            << "the menu does not end under its button's right edge";
        // The first dark pixel of the first item's caption: close to the menu's left edge.
        int firstInk = picture.width();
        for (int y = firstItem.top(); y <= firstItem.bottom(); ++y)
            for (int x = 2; x < picture.width() - 2; ++x)
                if (qGray(picture.pixel(x, y)) < 100) firstInk = std::min(firstInk, x);
        EXPECT_LE(firstInk, 16) << "an empty column before the captions";
    }
}

}  // namespace
}  // namespace tarnwick
