// Property pages as data. One table per widget kind says everything about it: the palette button
// that opens its page, the page's fields top to bottom, and its buttons with the builders they run.
// The main window builds its palette and pages from these tables, the command line reads records
// through them, the registry is derived from them and the tests iterate them.
//
// A table is written once, typed over the page's record R: each field names its record member and
// each button its builder through one expression (TARNWICK_MEMBER, TARNWICK_BUILDER), which yields
// both the name and the pointer, so the two cannot disagree. The untyped view (PageTable) is
// derived from it.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "snippets/conventions.h"

namespace tarnwick {

// Marks a caption of a table (a field's label, a button's or group box's caption, a palette
// button's caption or hint) for translation; the window shows it translated in `context`. It stands
// in for Qt's QT_TRANSLATE_NOOP, which snippets/ cannot include: lupdate is told to read it as that
// (translations/translations.cmake). `text` must be a plain literal, the only kind lupdate reads;
// the macro makes it the UTF-16 literal the tables hold. Texts of snippets and field values are
// never marked: they are what the builders read and write.
#define TARNWICK_TRANSLATE_NOOP(context, text) u"" text

// The translation context of every caption in the page tables.
inline constexpr char kPageTableContext[] = "PageTable";

// Field texts of one page, in the order of its table.
using FieldValues = std::vector<Text>;

// A builder over a page's field texts.
using BuildFunction = std::function<Snippet(const FieldValues&)>;

// One field control: an edit box when `choices` is empty, otherwise an editable drop-down list.
struct FieldRow {
    std::string_view member;   // record member, e.g. "Theme"
    TextView label;            // label caption, e.g. u"Theme 主题："
    std::string_view control;  // object name in the window's layout, e.g. "sComboBox71"
    TextView initial;          // text shown at start (need not be an item)
    ChoiceList choices{};      // list items in order; empty for an edit box
    bool inItemGroup = false;  // stands inside the page's item group box
    bool besideAbove = false;  // shares the row of the field above, right of it (a unit list)
};

// One button: the insert button ("插入代码") or an add button inside the item group box.
struct ButtonRow {
    std::string_view control;  // e.g. "sBitBtn33"
    TextView caption;          // e.g. u"插入代码"
    std::string_view builder;  // the builder's name, e.g. "BuildPageSnippet"
    BuildFunction build;       // the builder over the page's field texts
    bool inItemGroup = false;  // add buttons stand in the group box, after its fields
    // The member of the field directly above the button, when the button stands between fields
    // (the list view's "添加分类"); empty: after the last field of its area.
    std::string_view after{};
};

// The item group box of a page that has add buttons.
struct ItemGroupRow {
    TextView caption;          // e.g. u"Items 按钮项"; empty when the page has no group
    std::string_view control;  // layout name when it has one (e.g. "sGroupBox4"), else empty
};

// The palette button that opens a page.
struct PaletteButtonRow {
    std::string_view control;  // e.g. "sSpeedButton7"
    TextView caption;          // under the picture, e.g. u"网格布局"
    TextView hint;             // tool tip, e.g. u"Grid 网格布局"
    int category;              // the palette page it stands on: 0 page, 1 content, 2 form
    int x;                     // left edge at the window's design width
    std::string_view icon;     // outline icon name, embedded by app/CMakeLists.txt
};

// The window's layout numbers the property sheets after the palette's three, and the names stay
// so that saved expectations find the same pages: page 0 is "sTabSheet4".
inline constexpr int kFirstPropertySheetNumber = 4;

// For FieldRow::besideAbove, readable in a table.
inline constexpr bool kBesideAbove = true;

// The untyped view of one property page.
// Layout, top to bottom: the fields outside the group, the insert button, then the group box with
// its fields and add buttons (each add button after its `after` field, or after the last one).
struct PageTable {
    WidgetKind kind;
    int index;          // the property panel's page number, 0 upwards
    std::string sheet;  // the page's name in the window's layout, "sTabSheet<index + 4>"
    PaletteButtonRow palette;
    std::vector<FieldRow> fields;
    std::vector<ButtonRow> buttons;
    ItemGroupRow group{};

    // Index of a field by member name, or -1.
    int FieldIndex(std::string_view member) const {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].member == member) return static_cast<int>(i);
        return -1;
    }
};

inline FieldValues InitialValues(const PageTable& page) {
    FieldValues values;
    values.reserve(page.fields.size());
    for (const FieldRow& f : page.fields) values.emplace_back(f.initial);
    return values;
}

// A member of record R with its name; write it as TARNWICK_MEMBER(R, Name).
template <class R>
struct NamedMember {
    std::string_view name;
    Text R::*slot;
};
#define TARNWICK_MEMBER(Record, member) \
    ::tarnwick::NamedMember<Record> {   \
#member, &Record::member        \
    }

// A builder over record R with its name; write it as TARNWICK_BUILDER(BuildSomething).
template <class R>
struct NamedBuilder {
    std::string_view name;
    Snippet (*build)(const R&);
};
template <class R>
NamedBuilder(std::string_view, Snippet (*)(const R&)) -> NamedBuilder<R>;
#define TARNWICK_BUILDER(function) \
    ::tarnwick::NamedBuilder {     \
#function, &function       \
    }

// A field row bound to a member of record R.
template <class R>
struct Field {
    NamedMember<R> member;
    TextView label;
    std::string_view control;
    TextView initial;
    ChoiceList choices{};
    bool inItemGroup = false;
    bool besideAbove = false;
};

// A button row bound to a builder over record R; `after` as in ButtonRow, by member.
template <class R>
struct Button {
    std::string_view control;
    TextView caption;
    NamedBuilder<R> builder;
    bool inItemGroup = false;
    Text R::*after = nullptr;
};

// A page table together with its bindings to the record R. It stays where it was made: its
// button rows' builders read through it.
template <class R>
struct TypedPage {
    PageTable table;
    std::vector<Text R::*> members;  // same order as table.fields

    TypedPage(WidgetKind kind, int index, PaletteButtonRow palette,
              std::initializer_list<Field<R>> fields, std::initializer_list<Button<R>> buttons,
              ItemGroupRow group = {})
        : table{kind,    index, "sTabSheet" + std::to_string(index + kFirstPropertySheetNumber),
                palette, {},    {},
                group} {
        for (const Field<R>& f : fields) {
            table.fields.push_back({f.member.name, f.label, f.control, f.initial, f.choices,
                                    f.inItemGroup, f.besideAbove});
            members.push_back(f.member.slot);
        }
        for (const Button<R>& b : buttons) {
            std::string_view after;
            if (b.after) after = table.fields.at(MemberIndex(b.after)).member;
            table.buttons.push_back({b.control, b.caption, b.builder.name,
                                     [this, build = b.builder.build](const FieldValues& values) {
                                         return build(Read(values));
                                     },
                                     b.inItemGroup, after});
        }
    }
    TypedPage(const TypedPage&) = delete;
    TypedPage& operator=(const TypedPage&) = delete;

    // The record filled from field texts given in table order.
    R Read(const FieldValues& values) const {
        if (values.size() != members.size())
            throw std::invalid_argument("field count does not match the page");
        R record{};
        for (std::size_t i = 0; i < members.size(); ++i) record.*members[i] = values[i];
        return record;
    }

    R Initial() const { return Read(InitialValues(table)); }

  private:
    std::size_t MemberIndex(Text R::*member) const {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i] == member) return i;
        throw std::logic_error("a button stands after a member that is no field of its page");
    }
};

// The page table of record R; each builder source defines it for its records.
template <class R>
const TypedPage<R>& PageOf();

// One builder: its name, the page whose fields it reads, and the builder over the page's texts.
struct BuilderEntry {
    std::string_view name;
    const PageTable* page;
    BuildFunction build;
};

}  // namespace tarnwick
