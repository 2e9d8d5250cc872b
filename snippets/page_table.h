// Property pages as data. One table per page lists its fields top to bottom and its buttons; the
// main window builds every page from these tables, the command line reads records through them
// and the tests iterate them. The typed half binds each field to a member of the page's record.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conventions.h"

namespace tarnwick {

// One field control: an edit box when `choices` is empty, otherwise an editable drop-down list.
struct FieldSpec {
    std::string_view member;   // record member, e.g. "Theme"
    TextView label;            // label caption, e.g. u"Theme 主题："
    std::string_view control;  // designer name, e.g. "sComboBox71"
    TextView initial;          // text shown at start (need not be an item)
    ChoiceList choices{};      // list items in order; empty for an edit box
    bool inItemGroup = false;  // stands inside the page's item group box
};

// One button: the insert button ("插入代码") or an add button inside the item group box.
struct ButtonSpec {
    std::string_view control;  // e.g. "sBitBtn33"
    TextView caption;          // e.g. u"插入代码"
    std::string_view builder;  // e.g. "BuildPageSnippet"
    bool inItemGroup = false;  // add buttons stand in the group box, after its fields
    // The member of the field directly above the button, when the button stands between fields
    // (the list view's "添加分类"); empty: after the last field of its area.
    std::string_view after{};
};

// The item group box of a page that has add buttons.
struct ItemGroupSpec {
    TextView caption;          // e.g. u"Items 按钮项"; empty when the page has no group
    std::string_view control;  // designer name when known (e.g. "sGroupBox4"), else empty
};

// The untyped view of one property page.
// Layout, top to bottom: the fields outside the group, the insert button, then the group box with
// its fields and add buttons (each add button after its `after` field, or after the last one).
struct PageTable {
    WidgetKind kind;
    int index;               // 0..22, the property panel's page number
    std::string_view sheet;  // "sTabSheet4" .. "sTabSheet26"
    std::vector<FieldSpec> fields;
    std::vector<ButtonSpec> buttons;
    ItemGroupSpec group{};

    // Index of a field by member name, or -1.
    int FieldIndex(std::string_view member) const {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].member == member) return static_cast<int>(i);
        return -1;
    }
};

// Field texts of one page, in the order of its table.
using FieldValues = std::vector<Text>;

inline FieldValues InitialValues(const PageTable& page) {
    FieldValues values;
    values.reserve(page.fields.size());
    for (const FieldSpec& f : page.fields) values.emplace_back(f.initial);
    return values;
}

// A field bound to a member of record R.
template <class R>
struct Field {
    Text R::*slot;
    FieldSpec spec;
};

// A page table together with its bindings to the record R.
template <class R>
struct TypedPage {
    PageTable table;
    std::vector<Text R::*> members;  // same order as table.fields

    TypedPage(WidgetKind kind, int index, std::string_view sheet,
              std::initializer_list<Field<R>> fields, std::vector<ButtonSpec> buttons,
              ItemGroupSpec group = {})
        : table{kind, index, sheet, {}, std::move(buttons), group} {
        for (const Field<R>& f : fields) {
            table.fields.push_back(f.spec);
            members.push_back(f.slot);
        }
    }

    // The record filled from field texts given in table order.
    R Read(const FieldValues& values) const {
        if (values.size() != members.size())
            throw std::invalid_argument("field count does not match the page");
        R record{};
        for (std::size_t i = 0; i < members.size(); ++i) record.*members[i] = values[i];
        return record;
    }

    R Initial() const { return Read(InitialValues(table)); }
};

// The page table of record R; each builder source defines it for its records.
template <class R>
const TypedPage<R>& PageOf();

// One builder: its name, the page whose fields it reads, and the builder over the page's texts.
struct BuilderEntry {
    std::string_view name;
    const PageTable* page;
    std::function<Snippet(const FieldValues&)> build;
};

template <class R>
BuilderEntry Bind(std::string_view name, const TypedPage<R>& page, Snippet (*builder)(const R&)) {
    return BuilderEntry{name, &page.table,
                        [&page, builder](const FieldValues& v) { return builder(page.Read(v)); }};
}

}  // namespace tarnwick
