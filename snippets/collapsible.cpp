/*
 * Builds the collapsible set snippet and the single-section snippet from one form, and describes
 * that form as a page table with one action per builder. Both builders share CollapsedAttr, so a
 * section's open state is written the same way whether it is inside a new set or stands alone.
 */
#include "snippets/collapsible.h"

namespace tarnwick {

namespace {

// Expanded asks whether the section starts open; the framework's attribute asks the opposite.
// "True" keeps its capital T.
Text CollapsedAttr(TextView expanded) {
    // kYes gives data-collapsed="false", kNo gives data-collapsed="True", and any other value
    // gives nothing.
    return Concat({IfExactly(expanded, kYes, u" data-collapsed=\"false\""),
                   IfExactly(expanded, kNo, u" data-collapsed=\"True\"")});
}

}  // namespace

Snippet BuildCollapsibleSnippet(const CollapsibleFields& f) {
    // SwatchLetter yields a or b for the first two theme items and nothing otherwise, so
    // data-theme="" can appear; the literal blank before IdAttr always stays, so with no id or
    // class the tag ends in ' >', and an id gets two blanks before it.
    return Concat(
        {u"\r\n<!-- 折叠层开始 -->\r\n    <div data-role=\"collapsible-set\" data-theme=\"",
         SwatchLetter(f.HeaderTheme),
         u"\" data-content-theme=\"",
         SwatchLetter(f.ContentTheme),
         u"\" ",
         IdAttr(f.Id),
         ClassAttr(f.Class),
         u">",
         u"\r\n",
         u"        <div data-role=\"collapsible\"",
         CollapsedAttr(f.Expanded),
         u">",
         u"\r\n",
         u"             <h3>",
         f.SectionText,
         u"</h3>",
         u"\r\n",
         u"             <!-- 折叠内容 -->",
         u"\r\n",
         u"        </div>",
         u"\r\n",
         u"    </div>",
         u"\r\n",
         u"<!-- 折叠层结束 -->\r\n"});
}

Snippet BuildCollapsibleSectionItem(const CollapsibleFields& f) {
    // Seven blanks before the div and twelve before the heading and comment (eight and thirteen
    // inside the set); the closing div has eight in both.
    return Concat({u"\r\n       <div data-role=\"collapsible\"", CollapsedAttr(f.Expanded), u">",
                   u"\r\n", u"            <h3>", f.SectionText, u"</h3>", u"\r\n",
                   u"            <!-- 折叠内容 -->", u"\r\n", u"        </div>\r\n"});
}

template <>
const TypedPage<CollapsibleFields>& PageOf<CollapsibleFields>() {
    // SectionText and Expanded, the two fields marked true, are exactly the fields
    // BuildCollapsibleSectionItem reads, and its action is marked true as well. Expanded starts at
    // kYes, so a fresh section carries data-collapsed="false".
    static const TypedPage<CollapsibleFields> page{
        WidgetKind::Collapsible,
        5,
        {"sSpeedButton9", TARNWICK_TRANSLATE_NOOP("PageTable", "折叠层"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Collapsible 折叠层"), 0, 658,
         "layout-navbar-expand"},
        {
            {TARNWICK_MEMBER(CollapsibleFields, HeaderTheme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Header 主题："), "sComboBox15", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(CollapsibleFields, ContentTheme),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Content 主题："), "sComboBox18", kThemeInitial,
             kThemeChoice},
            {TARNWICK_MEMBER(CollapsibleFields, Id),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit15", u""},
            {TARNWICK_MEMBER(CollapsibleFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit16", u""},
            {TARNWICK_MEMBER(CollapsibleFields, SectionText),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Text文本："),
             "sEdit17",
             u"折叠项",
             {},
             true},
            {TARNWICK_MEMBER(CollapsibleFields, Expanded),
             TARNWICK_TRANSLATE_NOOP("PageTable", "是否展开："), "sComboBox16", kYes, kYesNoChoice,
             true},
        },
        {{"sBitBtn10", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildCollapsibleSnippet)},
         {"sBitBtn11", TARNWICK_TRANSLATE_NOOP("PageTable", "添加折叠项"),
          TARNWICK_BUILDER(BuildCollapsibleSectionItem), true}},
        {TARNWICK_TRANSLATE_NOOP("PageTable", "Sections 折叠项"), ""}};
    return page;
}

}  // namespace tarnwick
