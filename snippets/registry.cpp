/*
 * Keeps the one list of page tables in widget-kind order and derives two lists from it: the pages
 * sorted by page number, and one builder entry per button. FindBuilder scans the builder list by
 * name. Each list is a function-local static, built on the first call and kept for the rest of the
 * program, so every returned reference stays valid.
 */
#include "snippets/registry.h"

#include <algorithm>

#include "snippets/button_link.h"
#include "snippets/collapsible.h"
#include "snippets/form_fields.h"
#include "snippets/grid_panel.h"
#include "snippets/list_view.h"
#include "snippets/media.h"
#include "snippets/navbar.h"
#include "snippets/page_header_footer.h"
#include "snippets/radio_checkbox.h"
#include "snippets/select_menu.h"
#include "snippets/switch_slider_submit.h"

namespace tarnwick {

namespace {

// The widget kinds: one page table each, in the order of WidgetKind. This list is the only place
// that names them all.
const std::vector<const PageTable*>& PagesByKind() {
    static const std::vector<const PageTable*> pages{
        &PageOf<PageFields>().table,         &PageOf<HeaderFields>().table,
        &PageOf<FooterFields>().table,       &PageOf<NavbarFields>().table,
        &PageOf<GridFields>().table,         &PageOf<PanelFields>().table,
        &PageOf<CollapsibleFields>().table,  &PageOf<ImageFields>().table,
        &PageOf<AudioFields>().table,        &PageOf<VideoFields>().table,
        &PageOf<ButtonFields>().table,       &PageOf<LinkFields>().table,
        &PageOf<ListViewFields>().table,     &PageOf<FormFields>().table,
        &PageOf<TextInputFields>().table,    &PageOf<SearchInputFields>().table,
        &PageOf<TextAreaFields>().table,     &PageOf<ToggleSwitchFields>().table,
        &PageOf<SliderFields>().table,       &PageOf<SelectMenuFields>().table,
        &PageOf<RadioGroupFields>().table,   &PageOf<CheckboxGroupFields>().table,
        &PageOf<SubmitButtonFields>().table,
    };
    return pages;
}

}  // namespace

const std::vector<const PageTable*>& Pages() {
    // Sorts a copy by each table's index, so a table's page number, not its place in WidgetKind
    // order, decides its position; the slider (17) sorts before the select menu (18) and the
    // submit button (21) after both.
    static const std::vector<const PageTable*> pages = [] {
        std::vector<const PageTable*> all = PagesByKind();
        std::sort(all.begin(), all.end(),
                  [](const PageTable* a, const PageTable* b) { return a->index < b->index; });
        return all;
    }();
    return pages;
}

const std::vector<BuilderEntry>& Builders() {
    static const std::vector<BuilderEntry> builders = [] {
        std::vector<BuilderEntry> all;
        // Walks the kind-ordered list, not the sorted one, so builders follow widget-kind order;
        // the select-menu page adds its snippet builder, then its option-item builder.
        for (const PageTable* page : PagesByKind())
            for (const ButtonRow& button : page->buttons)
                all.push_back({button.builder, page, button.build});
        return all;
    }();
    return builders;
}

// A linear scan: with two entries of one name the first wins, and an unknown name gives nullptr.
const BuilderEntry* FindBuilder(std::string_view name) {
    for (const BuilderEntry& b : Builders())
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace tarnwick
