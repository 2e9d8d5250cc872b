#include "registry.h"

#include <algorithm>

#include "page_header_footer.h"
#include "navbar.h"
#include "grid_panel.h"
#include "collapsible.h"
#include "media.h"
#include "button_link.h"
#include "list_view.h"
#include "form_fields.h"
#include "switch_slider_submit.h"
#include "select_menu.h"
#include "radio_checkbox.h"
// builder headers: add new ones above this line

namespace tarnwick {

const std::vector<BuilderEntry>& Builders() {
    static const std::vector<BuilderEntry> builders{
        Bind("BuildPageSnippet", PageOf<PageFields>(), &BuildPageSnippet),
        Bind("BuildHeaderSnippet", PageOf<HeaderFields>(), &BuildHeaderSnippet),
        Bind("BuildFooterSnippet", PageOf<FooterFields>(), &BuildFooterSnippet),
        Bind("BuildNavbarSnippet", PageOf<NavbarFields>(), &BuildNavbarSnippet),
        Bind("BuildNavbarButtonItem", PageOf<NavbarFields>(), &BuildNavbarButtonItem),
        Bind("BuildGridSnippet", PageOf<GridFields>(), &BuildGridSnippet),
        Bind("BuildPanelSnippet", PageOf<PanelFields>(), &BuildPanelSnippet),
        Bind("BuildCollapsibleSnippet", PageOf<CollapsibleFields>(), &BuildCollapsibleSnippet),
        Bind("BuildCollapsibleSectionItem", PageOf<CollapsibleFields>(),
             &BuildCollapsibleSectionItem),
        Bind("BuildImageSnippet", PageOf<ImageFields>(), &BuildImageSnippet),
        Bind("BuildAudioSnippet", PageOf<AudioFields>(), &BuildAudioSnippet),
        Bind("BuildVideoSnippet", PageOf<VideoFields>(), &BuildVideoSnippet),
        Bind("BuildButtonSnippet", PageOf<ButtonFields>(), &BuildButtonSnippet),
        Bind("BuildLinkSnippet", PageOf<LinkFields>(), &BuildLinkSnippet),
        Bind("BuildListViewSnippet", PageOf<ListViewFields>(), &BuildListViewSnippet),
        Bind("BuildListViewCategoryItem", PageOf<ListViewFields>(), &BuildListViewCategoryItem),
        Bind("BuildListViewEntryItem", PageOf<ListViewFields>(), &BuildListViewEntryItem),
        Bind("BuildFormSnippet", PageOf<FormFields>(), &BuildFormSnippet),
        Bind("BuildTextInputSnippet", PageOf<TextInputFields>(), &BuildTextInputSnippet),
        Bind("BuildSearchInputSnippet", PageOf<SearchInputFields>(), &BuildSearchInputSnippet),
        Bind("BuildTextAreaSnippet", PageOf<TextAreaFields>(), &BuildTextAreaSnippet),
        Bind("BuildToggleSwitchSnippet", PageOf<ToggleSwitchFields>(), &BuildToggleSwitchSnippet),
        Bind("BuildSliderSnippet", PageOf<SliderFields>(), &BuildSliderSnippet),
        Bind("BuildSelectMenuSnippet", PageOf<SelectMenuFields>(), &BuildSelectMenuSnippet),
        Bind("BuildSelectMenuOptionItem", PageOf<SelectMenuFields>(), &BuildSelectMenuOptionItem),
        Bind("BuildRadioGroupSnippet", PageOf<RadioGroupFields>(), &BuildRadioGroupSnippet),
        Bind("BuildRadioGroupOptionItem", PageOf<RadioGroupFields>(), &BuildRadioGroupOptionItem),
        Bind("BuildCheckboxGroupSnippet", PageOf<CheckboxGroupFields>(),
             &BuildCheckboxGroupSnippet),
        Bind("BuildCheckboxGroupOptionItem", PageOf<CheckboxGroupFields>(),
             &BuildCheckboxGroupOptionItem),
        Bind("BuildSubmitButtonSnippet", PageOf<SubmitButtonFields>(), &BuildSubmitButtonSnippet),
        // builder rows: add new ones above this line
    };
    return builders;
}

const BuilderEntry* FindBuilder(std::string_view name) {
    for (const BuilderEntry& b : Builders())
        if (b.name == name) return &b;
    return nullptr;
}

const std::vector<const PageTable*>& Pages() {
    static const std::vector<const PageTable*> pages = [] {
        std::vector<const PageTable*> all;
        for (const BuilderEntry& b : Builders())
            if (std::find(all.begin(), all.end(), b.page) == all.end()) all.push_back(b.page);
        std::sort(all.begin(), all.end(),
                  [](const PageTable* a, const PageTable* b) { return a->index < b->index; });
        return all;
    }();
    return pages;
}

}  // namespace tarnwick
