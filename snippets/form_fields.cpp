/*
 * Turns the filled fields of the form, text input, search input and text area pages into snippets,
 * and gives each of those pages its table. Each builder concatenates fixed markup with the
 * attribute helpers, so an empty optional member drops its attribute, while name, id, value and
 * action are written even when empty. The three field builders share one container shape: start
 * div, label line, field line and end div, each on its own CR LF. Each PageOf specialization
 * returns a function-local static table, built on the first call, that binds every field to its
 * control, initial text and choice list and binds the insert button to its builder.
 */
#include "snippets/form_fields.h"

namespace tarnwick {

namespace {

// The label line of a field container. Its for attribute takes the raw id, empty or not.
Text LabelLine(TextView id, TextView title) {
    // An empty title drops the label, yet the caller still adds its CR LF, so the container then
    // holds a blank line before the field.
    if (title.empty()) return {};
    // Example: id "textinput1" and title "Name" give <label for="textinput1">Name</label> after
    // eight blanks; an empty id still gives for="".
    return Concat({u"        <label for=\"", id, u"\">", title, u"</label>"});
}

Text PlaceholderAttr(TextView placeholder) {
    // A placeholder of a single blank counts as content and is written as placeholder=" ".
    return OptionalAttr(u" placeholder=\"", placeholder, u"\"");
}

}  // namespace

Snippet BuildFormSnippet(const FormFields& f) {
    // Only the exact text "POST" writes a method; "GET", "post" or an empty text leave the
    // attribute out.
    const Text methodAttr = IfExactly(f.Method, u"POST", u" method=\"POST\"");
    // Ajax submission is the framework's default: only switching it off is written.
    const Text ajaxAttr = IfExactly(f.Ajax, kNo, u" data-ajax=\"false\"");
    // Id and class precede the action, which is written even when empty as action="", and the end
    // tag follows on the next line. Example: Action "save.php", Method "POST" and Ajax "No (否)"
    // give <form action="save.php" method="POST" data-ajax="false">.
    return Concat({u"\r\n        <form", IdAttr(f.Id), ClassAttr(f.Class), u" action=\"", f.Action,
                   u"\"", methodAttr, ajaxAttr, u">", u"\r\n", u"        </form>\r\n"});
}

// The id of a labelled field is written raw, always present; the class sits last in the field's
// start tag.
Snippet BuildTextInputSnippet(const TextInputFields& f) {
    // Start-tag order is name, id, type, placeholder, mini, value, class; name, id, type and value
    // are always present, so empty members give name="" and value="". Mini adds its attribute only
    // for exactly the Yes text.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", u"        <input name=\"", f.Name, u"\" id=\"", f.Id, u"\" type=\"",
                   f.Type, u"\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini), u" value=\"",
                   f.Value, u"\"", ClassAttr(f.Class), u">", u"\r\n", u"        </div>\r\n"});
}

Snippet BuildSearchInputSnippet(const SearchInputFields& f) {
    // Same shape as the text input, but the type is fixed as search because these fields carry no
    // Type.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", u"        <input name=\"", f.Name, u"\" id=\"", f.Id,
                   u"\" type=\"search\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini),
                   u" value=\"", f.Value, u"\"", ClassAttr(f.Class), u">", u"\r\n",
                   u"        </div>\r\n"});
}

Snippet BuildTextAreaSnippet(const TextAreaFields& f) {
    // Unlike the inputs, the initial text sits between the tags rather than in a value attribute,
    // and the class follows mini directly.
    const Text textAreaLine = Concat({u"        <textarea name=\"", f.Name, u"\" id=\"", f.Id,
                                      u"\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini),
                                      ClassAttr(f.Class), u">", f.Value, u"</textarea>"});
    // The field line is built first so that this return keeps the container shape shared with the
    // two input builders.
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", textAreaLine, u"\r\n", u"        </div>\r\n"});
}

// Unchanged, the page gives Method "GET" and Ajax Yes, so the form carries neither a method nor a
// data-ajax attribute, only the empty action.
template <>
const TypedPage<FormFields>& PageOf<FormFields>() {
    static const TypedPage<FormFields> page{
        WidgetKind::Form,
        12,
        {"sSpeedButton13", TARNWICK_TRANSLATE_NOOP("PageTable", "Form 表单"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Form 表单"), 2, 6, "forms"},
        {
            {TARNWICK_MEMBER(FormFields, Action),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Action(URL)："), "sEdit48", u""},
            {TARNWICK_MEMBER(FormFields, Method),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Method方法："), "sComboBox42", u"GET",
             kFormMethodItems},
            {TARNWICK_MEMBER(FormFields, Ajax),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Ajax Submit："), "sComboBox46", kYes,
             kYesNoChoice},
            {TARNWICK_MEMBER(FormFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit46", u""},
            {TARNWICK_MEMBER(FormFields, Class), TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："),
             "sEdit47", u""},
        },
        {{"sBitBtn20", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildFormSnippet)}}};
    return page;
}

// The initial Id "textinput1" is shared by the label's for and the input's id once a title is
// typed; the initial Type "Text" gives type="Text".
template <>
const TypedPage<TextInputFields>& PageOf<TextInputFields>() {
    static const TypedPage<TextInputFields> page{
        WidgetKind::TextInput,
        13,
        {"sSpeedButton14", TARNWICK_TRANSLATE_NOOP("PageTable", "输入框"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Text Input 输入框"), 2, 84, "cursor-text"},
        {
            {TARNWICK_MEMBER(TextInputFields, Title),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："), "sEdit49", u""},
            {TARNWICK_MEMBER(TextInputFields, Name),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："), "sEdit52", u""},
            {TARNWICK_MEMBER(TextInputFields, Mini),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："), "sComboBox47", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(TextInputFields, Placeholder),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Placeholder："), "sEdit53", u""},
            {TARNWICK_MEMBER(TextInputFields, Value),
             TARNWICK_TRANSLATE_NOOP("PageTable", "初始文本："), "sEdit54", u""},
            {TARNWICK_MEMBER(TextInputFields, Type),
             TARNWICK_TRANSLATE_NOOP("PageTable", "type类型："), "sComboBox48", u"Text",
             kInputTypeItems},
            {TARNWICK_MEMBER(TextInputFields, Id),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit50", u"textinput1"},
            {TARNWICK_MEMBER(TextInputFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit51", u""},
        },
        {{"sBitBtn21", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildTextInputSnippet)}}};
    return page;
}

// Like the text input page without a Type row; the initial Id is "searchinput1".
template <>
const TypedPage<SearchInputFields>& PageOf<SearchInputFields>() {
    static const TypedPage<SearchInputFields> page{
        WidgetKind::SearchInput,
        14,
        {"sSpeedButton15", TARNWICK_TRANSLATE_NOOP("PageTable", "搜索框"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Search Input 搜索框"), 2, 162, "search"},
        {
            {TARNWICK_MEMBER(SearchInputFields, Title),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："), "sEdit60", u""},
            {TARNWICK_MEMBER(SearchInputFields, Name),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："), "sEdit59", u""},
            {TARNWICK_MEMBER(SearchInputFields, Mini),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："), "sComboBox50", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(SearchInputFields, Placeholder),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Placeholder："), "sEdit58", u""},
            {TARNWICK_MEMBER(SearchInputFields, Value),
             TARNWICK_TRANSLATE_NOOP("PageTable", "初始文本："), "sEdit57", u""},
            {TARNWICK_MEMBER(SearchInputFields, Id),
             TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："), "sEdit56", u"searchinput1"},
            {TARNWICK_MEMBER(SearchInputFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit55", u""},
        },
        {{"sBitBtn22", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildSearchInputSnippet)}}};
    return page;
}

// Like the search input page; the initial Id "textarea1" ends up in the label's for and the
// textarea's id, and the initial-text field fills the textarea body.
template <>
const TypedPage<TextAreaFields>& PageOf<TextAreaFields>() {
    static const TypedPage<TextAreaFields> page{
        WidgetKind::TextArea,
        15,
        {"sSpeedButton16", TARNWICK_TRANSLATE_NOOP("PageTable", "文本区域"),
         TARNWICK_TRANSLATE_NOOP("PageTable", "Text Area 文本区域"), 2, 240, "align-left"},
        {
            {TARNWICK_MEMBER(TextAreaFields, Title),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Title标题："), "sEdit61", u""},
            {TARNWICK_MEMBER(TextAreaFields, Name),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Name名称："), "sEdit62", u""},
            {TARNWICK_MEMBER(TextAreaFields, Mini),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Is mini："), "sComboBox49", kNo, kYesNoChoice},
            {TARNWICK_MEMBER(TextAreaFields, Placeholder),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Placeholder："), "sEdit63", u""},
            {TARNWICK_MEMBER(TextAreaFields, Value),
             TARNWICK_TRANSLATE_NOOP("PageTable", "初始文本："), "sEdit64", u""},
            {TARNWICK_MEMBER(TextAreaFields, Id), TARNWICK_TRANSLATE_NOOP("PageTable", "ID 标识："),
             "sEdit65", u"textarea1"},
            {TARNWICK_MEMBER(TextAreaFields, Class),
             TARNWICK_TRANSLATE_NOOP("PageTable", "Class 类："), "sEdit66", u""},
        },
        {{"sBitBtn23", TARNWICK_TRANSLATE_NOOP("PageTable", "插入代码"),
          TARNWICK_BUILDER(BuildTextAreaSnippet)}}};
    return page;
}

}  // namespace tarnwick
