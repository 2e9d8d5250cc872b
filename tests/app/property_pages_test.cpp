#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/property_page.h"
#include "snippets/registry.h"
#include "tests/app/form_fixture.h"

namespace tarnwick {
namespace {

QString Latin(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QStringList Items(std::u16string_view joined) {
    return joined.empty() ? QStringList{} : Q(joined).split(QLatin1Char('|'));
}

// The text an insertion leaves in an empty editor: the snippet without its blank lines (empty, or
// nothing but characters up to U+0020), lines joined by CR LF.
QString WithoutBlankLines(const Snippet& snippet) {
    QStringList kept;
    for (const QString& line : Q(snippet).split(QStringLiteral("\r\n"))) {
        bool blank = true;
        for (QChar c : line) blank &= c.unicode() <= 0x20;
        if (!blank) kept << line;
    }
    return kept.join(QStringLiteral("\r\n"));
}

const QGroupBox* GroupOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p)) return g;
    return nullptr;
}

class PropertyPagesTest : public Form1Test {};

// Every page: the program's table says what the window must show (window_tables.h), and the page
// its palette button opens shows what the table says, control by control, top to bottom.
TEST_F(PropertyPagesTest, PagesMatchTheirTablesAndWhatTheWindowMustShow) {
    ASSERT_EQ(Pages().size(), golden::Pages().size());
    for (const golden::Page& want : golden::Pages()) {
        SCOPED_TRACE("page " + std::to_string(want.index));
        const PageTable& table = *Pages()[want.index];
        EXPECT_EQ(table.index, want.index);
        EXPECT_EQ(table.sheet, want.sheet);
        EXPECT_EQ(Q(table.group.caption), Q(want.groupCaption));

        std::size_t field = 0, button = 0;
        for (const golden::Control& c : want.controls) {
            SCOPED_TRACE(std::string(c.control));
            if (c.IsButton()) {
                ASSERT_LT(button, table.buttons.size());
                const ButtonRow& b = table.buttons[button++];
                EXPECT_EQ(b.control, c.control);
                EXPECT_EQ(Q(b.caption), Q(c.text));
                EXPECT_EQ(b.builder, c.builder);
                EXPECT_EQ(b.inItemGroup, c.inGroup);
            } else {
                ASSERT_LT(field, table.fields.size());
                const FieldRow& f = table.fields[field++];
                EXPECT_EQ(f.control, c.control);
                EXPECT_EQ(Q(f.label), Q(c.text));
                EXPECT_EQ(Q(f.initial), Q(c.initial));
                QStringList items;
                for (TextView item : f.choices) items << Q(item);
                EXPECT_EQ(items, Items(c.items));
                EXPECT_EQ(f.inItemGroup, c.inGroup);
            }
        }
        EXPECT_EQ(field, table.fields.size());
        EXPECT_EQ(button, table.buttons.size());

        ShowPage(want.index);
        ASSERT_EQ(form_->CurrentPropertyPage(), want.index);
        EXPECT_EQ(form_->CurrentPalettePage(), golden::PaletteRowOfPage(want.index).palettePage);
        const PropertyPage& sheet = form_->PropertyPageAt(want.index);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.objectName(), Latin(want.sheet));
        int lastY = -1;
        int lastX = -1;
        int fieldCount = 0;
        for (const golden::Control& c : want.controls) {
            SCOPED_TRACE(std::string(c.control));
            QWidget* w = sheet.findChild<QWidget*>(Latin(c.control));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            // Top to bottom; a field sharing a row stands right of the one before it.
            const QPoint at = w->mapTo(&sheet, QPoint(0, 0));
            if (at.y() == lastY)
                EXPECT_GT(at.x(), lastX) << "out of left-to-right order on a shared row";
            else
                EXPECT_GT(at.y(), lastY) << "out of top-to-bottom order";
            lastY = at.y();
            lastX = at.x();
            const QGroupBox* group = GroupOf(w);
            EXPECT_EQ(group != nullptr, c.inGroup);
            if (group) {
                EXPECT_EQ(group->title(), Q(want.groupCaption));
            }
            if (c.IsButton()) {
                auto* b = qobject_cast<QPushButton*>(w);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->text(), Q(c.text));
                EXPECT_EQ(b->accessibleName(), Q(c.text));
                continue;
            }
            ++fieldCount;
            // Named by the label, without its closing colon.
            QString name = Q(c.text);
            while (name.endsWith(u'：') || name.endsWith(u':') || name.endsWith(u' ')) name.chop(1);
            EXPECT_EQ(w->accessibleName(), name);
            const QLabel* label = nullptr;
            for (const QLabel* l : sheet.findChildren<QLabel*>())
                if (l->buddy() == w) label = l;
            ASSERT_NE(label, nullptr) << "no label";
            EXPECT_EQ(label->text(), Q(c.text));
            if (c.items.empty()) {
                auto* edit = qobject_cast<QLineEdit*>(w);
                ASSERT_NE(edit, nullptr) << "not an edit box";
                EXPECT_EQ(edit->text(), Q(c.initial));
            } else {
                auto* combo = qobject_cast<QComboBox*>(w);
                ASSERT_NE(combo, nullptr) << "not a drop-down list";
                EXPECT_TRUE(combo->isEditable());
                QStringList shown;
                for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
                EXPECT_EQ(shown, Items(c.items));
                EXPECT_EQ(combo->currentText(), Q(c.initial));
                EXPECT_EQ(combo->currentIndex(), Items(c.items).indexOf(Q(c.initial)));
            }
        }
        EXPECT_EQ(int(sheet.Fields().size()), fieldCount) << "fields beyond the expected ones";
    }
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// Sets a field through its widget: a list item by selecting it, anything else by typing.
void SetField(QWidget* w, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(text);
    } else {
        qobject_cast<QLineEdit*>(w)->setText(text);
    }
}

QString FieldText(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return qobject_cast<QLineEdit*>(w)->text();
}

// Field values that differ from the initial ones in every field: for a list the item after the
// initial text's, for an edit box a text of its own (with characters HTML would escape).
QString VariedValue(const golden::Control& c) {
    if (c.items.empty()) return Latin(c.control) + QStringLiteral(" \"<&>\"");
    const QStringList items = Items(c.items);
    return items[(items.indexOf(Q(c.initial)) + 1) % items.size()];
}

// All 30 insert and add buttons, clicked on the real page: the editor then holds exactly what the
// button's builder makes of the fields, blank lines removed; the click changes no field and no
// page.
TEST_F(PropertyPagesTest, EveryButtonInsertsWhatItsBuilderMakesOfThePage) {
    int buttons = 0;
    for (const golden::Page& page : golden::Pages()) {
        ShowPage(page.index);
        ASSERT_EQ(form_->CurrentPropertyPage(), page.index);
        const int palette = form_->CurrentPalettePage();
        for (const bool varied : {false, true}) {
            FieldValues values;
            std::vector<QWidget*> fields;
            for (const golden::Control& c : page.controls) {
                if (c.IsButton()) continue;
                QWidget* w = Find(c.control);
                ASSERT_NE(w, nullptr) << c.control;
                const QString text = varied ? VariedValue(c) : Q(c.initial);
                if (varied) SetField(w, text);
                values.push_back(text.toStdU16String());
                fields.push_back(w);
            }
            for (const golden::Control& c : page.controls) {
                if (!c.IsButton()) continue;
                SCOPED_TRACE(std::string(c.control) + (varied ? " varied" : " initial"));
                const BuilderEntry* builder = FindBuilder(c.builder);
                ASSERT_NE(builder, nullptr);
                form_->Editor().Clear();
                Click(c.control);
                EXPECT_EQ(EditorText(), WithoutBlankLines(builder->build(values)));
                for (std::size_t i = 0; i < fields.size(); ++i)
                    EXPECT_EQ(FieldText(fields[i]), Q(values[i])) << "field " << i << " changed";
                EXPECT_EQ(form_->CurrentPropertyPage(), page.index);
                EXPECT_EQ(form_->CurrentPalettePage(), palette);
                if (!varied) ++buttons;
            }
        }
    }
    EXPECT_EQ(buttons, 30);
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

}  // namespace
}  // namespace tarnwick
