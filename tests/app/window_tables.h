// What the main window must show, written out by hand apart from the program's own tables:
// palette buttons and every property page, control by control.
#pragma once

#include <string_view>
#include <vector>

namespace tarnwick::golden {

// One palette button as the window must show it, written out independently of the window's own
// tables.
struct PaletteRow {
    // The button's designer name.
    const char* control;
    // The text on the button.
    std::u16string_view caption;
    // The hint text, in most rows the English name followed by the Chinese caption.
    std::u16string_view hint;
    // Which of the three palette pages, 0 to 2, holds the button; rows are grouped by it.
    int palettePage;
    int x;
    // The Pages() index the button opens; each of 0 to 22 appears in exactly one row.
    int propertyPage;
};

// Twenty-three rows, grouped by palette page and listed in rising x within each page.
inline const PaletteRow kPalette[] = {
    {"sSpeedButton24", u"Page页面", u"Page 页面", 0, 55, 22},
    {"sSpeedButton4", u"页面头部", u"Page Header 页面头部", 0, 155, 0},
    {"sSpeedButton6", u"导航栏", u"Nav Bar 导航栏", 0, 256, 2},
    {"sSpeedButton5", u"页面底部", u"Page Footer 页面底部", 0, 356, 1},
    {"sSpeedButton7", u"网格布局", u"Grid 网格布局", 0, 457, 3},
    {"sSpeedButton8", u"panel面板", u"panel 面板", 0, 557, 4},
    {"sSpeedButton9", u"折叠层", u"Collapsible 折叠层", 0, 658, 5},
    {"sSpeedButton1", u"Image图片", u"Image 图片", 1, 85, 6},
    {"sSpeedButton2", u"Audio音频", u"Audio音频", 1, 195, 7},
    {"sSpeedButton3", u"Video视频", u"Video 视频", 1, 305, 8},
    {"sSpeedButton12", u"Button按钮", u"Button 按钮", 1, 415, 9},
    {"sSpeedButton11", u"Link链接", u"Link 链接", 1, 525, 10},
    {"sSpeedButton10", u"ListView列表", u"ListView 列表", 1, 635, 11},
    {"sSpeedButton13", u"Form 表单", u"Form 表单", 2, 6, 12},
    {"sSpeedButton14", u"输入框", u"Text Input 输入框", 2, 84, 13},
    {"sSpeedButton15", u"搜索框", u"Search Input 搜索框", 2, 162, 14},
    {"sSpeedButton16", u"文本区域", u"Text Area 文本区域", 2, 240, 15},
    {"sSpeedButton17", u"拨动开关", u"Toggle Switch 拨动开关", 2, 318, 16},
    {"sSpeedButton18", u"Slider 滑块", u"Slider 滑块", 2, 396, 17},
    {"sSpeedButton19", u"选择菜单", u"Select Menu 选择菜单", 2, 474, 18},
    {"sSpeedButton20", u"单选按钮", u"Radio Buttons 单选按钮", 2, 552, 19},
    {"sSpeedButton21", u"复选框", u"Checkboxes 复选框", 2, 630, 20},
    {"sSpeedButton22", u"提交按钮", u"Submit Button 提交按钮", 2, 709, 21},
};

// A linear search over 23 rows. An index that matches no row falls back to kPalette[0], the
// "Page页面" button of property page 22, instead of failing.
inline const PaletteRow& PaletteRowOfPage(int propertyPage) {
    for (const PaletteRow& row : kPalette)
        if (row.propertyPage == propertyPage) return row;
    return kPalette[0];
}

// Items of a drop-down list joined by '|'; kTextBox marks an edit box.
inline constexpr std::u16string_view kTextBox = u"";
// Two items, so a theme drop-down holds exactly "a (黑色)" and "b (灰色)".
inline constexpr std::u16string_view kTheme = u"a (黑色)|b (灰色)";
// Two items; many fields start on "No (否)" or "Yes (是)".
inline constexpr std::u16string_view kYesNo = u"Yes (是)|No (否)";
// Ten transition items, shared by the navbar, button, link and list view pages.
inline constexpr std::u16string_view kTransition =
    u"None|Fade|Pop|Flip|Turn|Flow|Slide Fade|Slide|Slide Up|Slide Down";
// Twenty icon names, split over two string pieces that are joined at compile time.
inline constexpr std::u16string_view kIcon =
    u"Left arrow|Right arrow|Up arrow|Down arrow|Bars|Delete|Edit|Plus|Minus|Check|Gear|Refresh|"
    u"Forward|Back|Grid|Star|Alert|Info|Home|Search";
// Lower-case positions, while the icon position fields that use them start on "Left".
inline constexpr std::u16string_view kIconPos = u"top|left|bottom|right";

// One control of a property page, in top-to-bottom order.
struct Control {
    // The control's designer name.
    std::string_view control;
    std::u16string_view text;     // a field's label caption, a button's caption
    // The value the field shows when the window opens; empty for buttons and for blank edit boxes.
    std::u16string_view initial;  // fields only
    // The items split on '|'. For example, kYesNo gives two items, and kTextBox, the empty string,
    // marks an edit box rather than a list.
    std::u16string_view items;    // fields only: list items, or kTextBox
    // Names the snippet builder the button runs; empty for every field.
    std::string_view builder;     // buttons only
    // True when the control sits inside the page's item group box rather than on the page itself.
    bool inGroup;
    // Only B and GB set builder, so this is true exactly for buttons.
    bool IsButton() const { return !builder.empty(); }
};

// A field on the page itself / inside the item group box; a button likewise.
inline Control F(std::string_view c, std::u16string_view label, std::u16string_view initial,
                 std::u16string_view items) {
    // A page-level field: no builder and not in the group. For example, F("sEdit1", u"ID 标识：",
    // u"", kTextBox) gives an empty edit box whose IsButton() is false.
    return {c, label, initial, items, {}, false};
}
// Like F, but inside the group box; it is only used on pages that have a groupCaption.
inline Control G(std::string_view c, std::u16string_view label, std::u16string_view initial,
                 std::u16string_view items) {
    return {c, label, initial, items, {}, true};
}
// A page-level button. Its caption is always "插入代码", so the caller gives only the name and the
// builder.
inline Control B(std::string_view c, std::string_view builder) {
    return {c, u"插入代码", {}, {}, builder, false};
}
// A button inside the group box with its own caption, such as "添加按钮".
inline Control GB(std::string_view c, std::u16string_view caption, std::string_view builder) {
    return {c, caption, {}, {}, builder, true};
}

// One property page and its controls, listed top to bottom as the window must lay them out.
struct Page {
    // Equals the page's position in Pages() and the propertyPage of its palette row.
    int index;
    // The tab sheet's designer name.
    std::string_view sheet;
    // Pages 2, 5, 11, 18, 19 and 20 have a caption, and only those pages use G and GB controls.
    std::u16string_view groupCaption;  // empty: no item group
    // Each page has exactly one B button. On grouped pages it comes before the group's controls,
    // and each group ends in a GB button.
    std::vector<Control> controls;
};

// Built on the first call as a function-local static, which C++ initialises once, and kept for the
// whole program. Every call returns the same 23 pages, indexed 0 to 22 in order.
inline const std::vector<Page>& Pages() {
    // Page 6 lists width then its unit and height then its unit next to each other; page 8 lists
    // width then height.
    static const std::vector<Page> pages{
        {0,
         "sTabSheet4",
         u"",
         {F("sComboBox1", u"Theme 主题：", u"Default", kTheme),
          F("sComboBox2", u"Fixed 浮动：", u"No (否)", kYesNo),
          F("sEdit1", u"ID 标识：", u"", kTextBox), F("sEdit2", u"Class 类：", u"", kTextBox),
          B("sBitBtn4", "BuildHeaderSnippet")}},
        {1,
         "sTabSheet5",
         u"",
         {F("sComboBox3", u"Theme 主题：", u"Default", kTheme),
          F("sComboBox4", u"Fixed 浮动：", u"No (否)", kYesNo),
          F("sEdit5", u"ID 标识：", u"", kTextBox), F("sEdit6", u"Class 类：", u"", kTextBox),
          B("sBitBtn5", "BuildFooterSnippet")}},
        {2,
         "sTabSheet6",
         u"Items 按钮项",
         {F("sComboBox6", u"图标位置：", u"top 上", u"top 上|left 左|bottom 下|right 右"),
          F("sEdit8", u"ID 标识：", u"", kTextBox), F("sEdit7", u"Class 类：", u"", kTextBox),
          B("sBitBtn6", "BuildNavbarSnippet"), G("sEdit9", u"Text 文字：", u"按钮", kTextBox),
          G("sComboBox5", u"Active 激活状态：", u"No (否)", kYesNo),
          G("sEdit10", u"Link 链接路径：", u"#", kTextBox),
          G("sComboBox7", u"Theme 主题：", u"Default", kTheme),
          G("sComboBox8", u"Icon 图标：", u"Left arrow", kIcon),
          G("sComboBox9", u"Transition效果：", u"None", kTransition),
          GB("sBitBtn7", u"添加按钮", "BuildNavbarButtonItem")}},
        {3,
         "sTabSheet7",
         u"",
         {F("sComboBox10", u"Columns 列：", u"2", u"2|3|4|5"),
          F("sComboBox11", u"Rows 行：", u"1", u"1|2|3|4|5|6"),
          F("sEdit11", u"ID 标识：", u"", kTextBox), F("sEdit12", u"Class 类：", u"", kTextBox),
          B("sBitBtn8", "BuildGridSnippet")}},
        {4,
         "sTabSheet8",
         u"",
         {F("sComboBox12", u"Theme 主题：", u"Default", kTheme),
          F("sComboBox13", u"position 位置：", u"left", u"left|right"),
          F("sComboBox14", u"display效果：", u"reveal", u"reveal|overplay|push"),
          F("sEdit13", u"ID 标识：", u"mypanel", kTextBox),
          F("sEdit14", u"Class 类：", u"", kTextBox), B("sBitBtn9", "BuildPanelSnippet")}},
        {5,
         "sTabSheet9",
         u"Sections 折叠项",
         {F("sComboBox15", u"Header 主题：", u"Default", kTheme),
          F("sComboBox18", u"Content 主题：", u"Default", kTheme),
          F("sEdit15", u"ID 标识：", u"", kTextBox), F("sEdit16", u"Class 类：", u"", kTextBox),
          B("sBitBtn10", "BuildCollapsibleSnippet"),
          G("sEdit17", u"Text文本：", u"折叠项", kTextBox),
          G("sComboBox16", u"是否展开：", u"Yes (是)", kYesNo),
          GB("sBitBtn11", u"添加折叠项", "BuildCollapsibleSectionItem")}},
        {6,
         "sTabSheet10",
         u"",
         {F("sEdit20", u"图片路径：", u"", kTextBox), F("sEdit21", u"链接路径：", u"", kTextBox),
          F("sEdit23", u"宽度：", u"288", kTextBox), F("sComboBox19", u"单位：", u"px", u"px|%"),
          F("sEdit22", u"高度：", u"100", kTextBox), F("sComboBox20", u"单位：", u"px", u"px|%"),
          F("sComboBox17", u"Align对齐：", u"Left", u"Left|Center|Right"),
          F("sComboBox21", u"Display显示：", u"Block", u"Block|Inline"),
          F("sComboBox22", u"新窗口打开：", u"No (否)", kYesNo),
          F("sEdit18", u"ID 标识：", u"", kTextBox), F("sEdit19", u"Class 类：", u"", kTextBox),
          B("sBitBtn12", "BuildImageSnippet")}},
        {7,
         "sTabSheet11",
         u"",
         {F("sEdit29", u"ogg音频路径：", u"", kTextBox),
          F("sEdit24", u"mp3音频路径：", u"", kTextBox),
          F("sComboBox24", u"autoplay自动：", u"No (否)", kYesNo),
          F("sComboBox23", u"controls控制：", u"Yes (是)", kYesNo),
          F("sComboBox27", u"loop循环：", u"No (否)", kYesNo),
          F("sComboBox30", u"preload预载：", u"No (否)", kYesNo),
          F("sEdit27", u"ID 标识：", u"", kTextBox), B("sBitBtn13", "BuildAudioSnippet")}},
        {8,
         "sTabSheet12",
         u"",
         {F("sEdit25", u"ogg视频路径：", u"", kTextBox),
          F("sEdit26", u"mp4视频路径：", u"", kTextBox),
          F("sEdit28", u"poster图片：", u"", kTextBox), F("sEdit32", u"宽度：", u"288", kTextBox),
          F("sEdit33", u"高度：", u"100", kTextBox),
          F("sComboBox25", u"autoplay自动：", u"No (否)", kYesNo),
          F("sComboBox26", u"controls控制：", u"Yes (是)", kYesNo),
          F("sComboBox28", u"loop循环：", u"No (否)", kYesNo),
          F("sComboBox29", u"preload预载：", u"No (否)", kYesNo),
          F("sEdit30", u"ID 标识：", u"", kTextBox), B("sBitBtn14", "BuildVideoSnippet")}},
        {9,
         "sTabSheet13",
         u"",
         {F("sComboBox33", u"Theme 主题：", u"Default", kTheme),
          F("sEdit36", u"Text 文字：", u"按钮", kTextBox),
          F("sEdit35", u"Link 链接路径：", u"#", kTextBox),
          F("sComboBox31", u"新窗口打开：", u"No (否)", kYesNo),
          F("sComboBox34", u"Transition效果：", u"None", kTransition),
          F("sComboBox35", u"Icon 图标：", u"Left arrow", kIcon),
          F("sComboBox32", u"Icon位置：", u"Left", kIconPos),
          F("sComboBox36", u"Inline内联：", u"No (否)", kYesNo),
          F("sComboBox37", u"direction效果：", u"No (否)", kYesNo),
          F("sComboBox38", u"Back后退：", u"No (否)", kYesNo),
          F("sEdit31", u"ID 标识：", u"", kTextBox), F("sEdit34", u"Class 类：", u"", kTextBox),
          B("sBitBtn15", "BuildButtonSnippet")}},
        {10,
         "sTabSheet14",
         u"",
         {F("sEdit37", u"Text 文字：", u"链接", kTextBox),
          F("sEdit38", u"Link 链接路径：", u"#", kTextBox),
          F("sComboBox39", u"新窗口打开：", u"No (否)", kYesNo),
          F("sComboBox40", u"Transition效果：", u"None", kTransition),
          F("sEdit39", u"ID 标识：", u"", kTextBox), F("sEdit40", u"Class 类：", u"", kTextBox),
          B("sBitBtn16", "BuildLinkSnippet")}},
        {11,
         "sTabSheet15",
         u"列表项",
         {F("sComboBox41", u"分类主题：", u"Default", kTheme),
          F("sComboBox43", u"圆角效果：", u"Yes (是)", kYesNo),
          F("sEdit42", u"ID 标识：", u"", kTextBox), B("sBitBtn17", "BuildListViewSnippet"),
          G("sEdit43", u"分类标题：", u"分类标题1", kTextBox),
          GB("sBitBtn18", u"添加分类", "BuildListViewCategoryItem"),
          G("sEdit44", u"列表标题：", u"列表标题1", kTextBox),
          G("sEdit45", u"链接地址：", u"#", kTextBox),
          G("sComboBox44", u"转场效果：", u"None", kTransition),
          G("sComboBox45", u"列表主题：", u"Default", kTheme),
          G("sEdit41", u"气泡文本：", u"", kTextBox),
          GB("sBitBtn19", u"添加列表", "BuildListViewEntryItem")}},
        {12,
         "sTabSheet16",
         u"",
         {F("sEdit48", u"Action(URL)：", u"", kTextBox),
          F("sComboBox42", u"Method方法：", u"GET", u"GET|POST"),
          F("sComboBox46", u"Ajax Submit：", u"Yes (是)", kYesNo),
          F("sEdit46", u"ID 标识：", u"", kTextBox), F("sEdit47", u"Class 类：", u"", kTextBox),
          B("sBitBtn20", "BuildFormSnippet")}},
        {13,
         "sTabSheet17",
         u"",
         {F("sEdit49", u"Title标题：", u"", kTextBox), F("sEdit52", u"Name名称：", u"", kTextBox),
          F("sComboBox47", u"Is mini：", u"No (否)", kYesNo),
          F("sEdit53", u"Placeholder：", u"", kTextBox), F("sEdit54", u"初始文本：", u"", kTextBox),
          F("sComboBox48", u"type类型：", u"Text",
            u"Text|Password|Email|Range|Search|Number|Phone Number|Url|Date|Time|Month|Week|"
            u"Datetime|Datetime local|Color"),
          F("sEdit50", u"ID 标识：", u"textinput1", kTextBox),
          F("sEdit51", u"Class 类：", u"", kTextBox), B("sBitBtn21", "BuildTextInputSnippet")}},
        {14,
         "sTabSheet18",
         u"",
         {F("sEdit60", u"Title标题：", u"", kTextBox), F("sEdit59", u"Name名称：", u"", kTextBox),
          F("sComboBox50", u"Is mini：", u"No (否)", kYesNo),
          F("sEdit58", u"Placeholder：", u"", kTextBox), F("sEdit57", u"初始文本：", u"", kTextBox),
          F("sEdit56", u"ID 标识：", u"searchinput1", kTextBox),
          F("sEdit55", u"Class 类：", u"", kTextBox), B("sBitBtn22", "BuildSearchInputSnippet")}},
        {15,
         "sTabSheet19",
         u"",
         {F("sEdit61", u"Title标题：", u"", kTextBox), F("sEdit62", u"Name名称：", u"", kTextBox),
          F("sComboBox49", u"Is mini：", u"No (否)", kYesNo),
          F("sEdit63", u"Placeholder：", u"", kTextBox), F("sEdit64", u"初始文本：", u"", kTextBox),
          F("sEdit65", u"ID 标识：", u"textarea1", kTextBox),
          F("sEdit66", u"Class 类：", u"", kTextBox), B("sBitBtn23", "BuildTextAreaSnippet")}},
        {16,
         "sTabSheet20",
         u"",
         {F("sEdit67", u"Title标题：", u"", kTextBox),
          F("sEdit68", u"Name名称：", u"toggleswitch1", kTextBox),
          F("sComboBox51", u"Is mini：", u"No (否)", kYesNo),
          F("sEdit69", u"\"Off\" text：", u"Off", kTextBox),
          F("sEdit70", u"\"On\" text：", u"On", kTextBox),
          F("sComboBox52", u"主题：", u"Default", kTheme),
          F("sEdit71", u"ID 标识：", u"toggleswitch1", kTextBox),
          F("sEdit72", u"Class 类：", u"", kTextBox), B("sBitBtn24", "BuildToggleSwitchSnippet")}},
        {17,
         "sTabSheet21",
         u"",
         {F("sEdit73", u"Title标题：", u"滑动条", kTextBox),
          F("sComboBox53", u"Is mini：", u"No (否)", kYesNo),
          F("sEdit75", u"Value：", u"50", kTextBox), F("sEdit74", u"最小值：", u"0", kTextBox),
          F("sEdit76", u"最大值：", u"100", kTextBox),
          F("sComboBox54", u"Highlight：", u"No (否)", kYesNo),
          F("sComboBox55", u"Theme主题：", u"Default", kTheme),
          F("sComboBox56", u"Track主题：", u"Default", kTheme),
          F("sEdit78", u"ID 标识：", u"slider1", kTextBox),
          F("sEdit77", u"Class 类：", u"", kTextBox), B("sBitBtn25", "BuildSliderSnippet")}},
        {18,
         "sTabSheet22",
         u"菜单选项",
         {F("sEdit79", u"Name名称：", u"", kTextBox),
          F("sEdit80", u"Title标题：", u"选项菜单", kTextBox),
          F("sComboBox57", u"Is mini：", u"No (否)", kYesNo),
          F("sComboBox58", u"Is Native menu：", u"Yes (是)", kYesNo),
          F("sComboBox59", u"Theme主题：", u"Default", kTheme),
          F("sEdit82", u"ID 标识：", u"selectmenu1", kTextBox),
          F("sEdit81", u"Class 类：", u"", kTextBox), B("sBitBtn26", "BuildSelectMenuSnippet"),
          G("sEdit83", u"Text文本：", u"option1", kTextBox),
          G("sEdit84", u"Value值：", u"option1", kTextBox),
          GB("sBitBtn27", u"添加菜单项", "BuildSelectMenuOptionItem")}},
        {19,
         "sTabSheet23",
         u"菜单选项",
         {F("sEdit90", u"Name名称：", u"", kTextBox),
          F("sEdit89", u"Title标题：", u"单选按钮", kTextBox),
          F("sComboBox62", u"Is mini：", u"No (否)", kYesNo),
          F("sComboBox61", u"Orientation：", u"vertical", u"Vertical|Horizontal"),
          B("sBitBtn29", "BuildRadioGroupSnippet"),
          G("sEdit85", u"Text文本：", u"Option", kTextBox),
          G("sEdit86", u"Value值：", u"", kTextBox),
          G("sComboBox60", u"Theme主题：", u"Default", kTheme),
          G("sEdit88", u"ID 标识：", u"radio1", kTextBox),
          GB("sBitBtn28", u"添加菜单项", "BuildRadioGroupOptionItem")}},
        {20,
         "sTabSheet24",
         u"菜单选项",
         {F("sEdit91", u"Title标题：", u"复选按钮", kTextBox),
          F("sComboBox63", u"Is mini：", u"No (否)", kYesNo),
          F("sComboBox64", u"Orientation：", u"vertical", u"Vertical|Horizontal"),
          F("sEdit87", u"ID 标识：", u"checkboxes1", kTextBox),
          B("sBitBtn30", "BuildCheckboxGroupSnippet"),
          G("sEdit92", u"Text文本：", u"Option", kTextBox),
          G("sEdit93", u"boxitems ：", u"", kTextBox),
          G("sComboBox65", u"Theme主题：", u"Default", kTheme),
          G("sEdit94", u"ID 标识：", u"radio1", kTextBox),
          GB("sBitBtn31", u"添加菜单项", "BuildCheckboxGroupOptionItem")}},
        {21,
         "sTabSheet25",
         u"",
         {F("sEdit95", u"Text：", u"Submit", kTextBox),
          F("sComboBox66", u"Is mini：", u"No (否)", kYesNo),
          F("sComboBox67", u"Icon 图标：", u"Left arrow", kIcon),
          F("sComboBox68", u"Icon位置：", u"Left", kIconPos),
          F("sComboBox69", u"Inline内联：", u"No (否)", kYesNo),
          F("sComboBox70", u"Theme主题：", u"Default", kTheme),
          F("sEdit97", u"ID 标识：", u"selectmenu1", kTextBox),
          F("sEdit96", u"Class 类：", u"", kTextBox), B("sBitBtn32", "BuildSubmitButtonSnippet")}},
        {22,
         "sTabSheet26",
         u"",
         {F("sComboBox71", u"Theme 主题：", u"Default", kTheme),
          F("sComboBox72", u"content标签：", u"Yes (是)", kYesNo),
          F("sEdit98", u"ID 标识：", u"page1", kTextBox),
          F("sEdit99", u"Class 类：", u"", kTextBox), B("sBitBtn33", "BuildPageSnippet")}},
    };
    // A reference to the static, valid for the program's lifetime.
    return pages;
}

}  // namespace tarnwick::golden
