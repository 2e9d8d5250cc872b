#include "form_fields.h"

namespace tarnwick {

namespace {

// The label line of a field container. Its for attribute takes the raw id, empty or not.
Text LabelLine(TextView id, TextView title) {
    if (title.empty()) return {};
    return Concat({u"        <label for=\"", id, u"\">", title, u"</label>"});
}

Text PlaceholderAttr(TextView placeholder) {
    return OptionalAttr(u" placeholder=\"", placeholder, u"\"");
}

}  // namespace

Snippet BuildFormSnippet(const FormFields& f) {
    const Text methodAttr = IfExactly(f.Method, u"POST", u" method=\"POST\"");
    // Ajax submission is the framework's default: only switching it off is written.
    const Text ajaxAttr = IfExactly(f.Ajax, kNo, u" data-ajax=\"false\"");
    return Concat({u"\r\n        <form", IdAttr(f.Id), ClassAttr(f.Class), u" action=\"", f.Action,
                   u"\"", methodAttr, ajaxAttr, u">", u"\r\n", u"        </form>\r\n"});
}

// The id of a labelled field is written raw, always present; the class sits last in the field's
// start tag.
Snippet BuildTextInputSnippet(const TextInputFields& f) {
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", u"        <input name=\"", f.Name, u"\" id=\"", f.Id, u"\" type=\"",
                   f.Type, u"\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini), u" value=\"",
                   f.Value, u"\"", ClassAttr(f.Class), u">", u"\r\n", u"        </div>\r\n"});
}

Snippet BuildSearchInputSnippet(const SearchInputFields& f) {
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", u"        <input name=\"", f.Name, u"\" id=\"", f.Id,
                   u"\" type=\"search\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini),
                   u" value=\"", f.Value, u"\"", ClassAttr(f.Class), u">", u"\r\n",
                   u"        </div>\r\n"});
}

Snippet BuildTextAreaSnippet(const TextAreaFields& f) {
    const Text textAreaLine = Concat({u"        <textarea name=\"", f.Name, u"\" id=\"", f.Id,
                                      u"\"", PlaceholderAttr(f.Placeholder), MiniAttr(f.Mini),
                                      ClassAttr(f.Class), u">", f.Value, u"</textarea>"});
    return Concat({u"\r\n        <div data-role=\"fieldcontain\">\r\n", LabelLine(f.Id, f.Title),
                   u"\r\n", textAreaLine, u"\r\n", u"        </div>\r\n"});
}

template <>
const TypedPage<FormFields>& PageOf<FormFields>() {
    static const TypedPage<FormFields> page{
        WidgetKind::Form,
        12,
        "sTabSheet16",
        {
            {&FormFields::Action, {"Action", u"Action(URL)：", "sEdit48", u""}},
            {&FormFields::Method,
             {"Method", u"Method方法：", "sComboBox42", u"GET", kFormMethodItems}},
            {&FormFields::Ajax, {"Ajax", u"Ajax Submit：", "sComboBox46", kYes, kYesNoChoice}},
            {&FormFields::Id, {"Id", u"ID 标识：", "sEdit46", u""}},
            {&FormFields::Class, {"Class", u"Class 类：", "sEdit47", u""}},
        },
        {{"sBitBtn20", u"插入代码", "BuildFormSnippet"}}};
    return page;
}

template <>
const TypedPage<TextInputFields>& PageOf<TextInputFields>() {
    static const TypedPage<TextInputFields> page{
        WidgetKind::TextInput,
        13,
        "sTabSheet17",
        {
            {&TextInputFields::Title, {"Title", u"Title标题：", "sEdit49", u""}},
            {&TextInputFields::Name, {"Name", u"Name名称：", "sEdit52", u""}},
            {&TextInputFields::Mini, {"Mini", u"Is mini：", "sComboBox47", kNo, kYesNoChoice}},
            {&TextInputFields::Placeholder, {"Placeholder", u"Placeholder：", "sEdit53", u""}},
            {&TextInputFields::Value, {"Value", u"初始文本：", "sEdit54", u""}},
            {&TextInputFields::Type,
             {"Type", u"type类型：", "sComboBox48", u"Text", kInputTypeItems}},
            {&TextInputFields::Id, {"Id", u"ID 标识：", "sEdit50", u"textinput1"}},
            {&TextInputFields::Class, {"Class", u"Class 类：", "sEdit51", u""}},
        },
        {{"sBitBtn21", u"插入代码", "BuildTextInputSnippet"}}};
    return page;
}

template <>
const TypedPage<SearchInputFields>& PageOf<SearchInputFields>() {
    static const TypedPage<SearchInputFields> page{
        WidgetKind::SearchInput,
        14,
        "sTabSheet18",
        {
            {&SearchInputFields::Title, {"Title", u"Title标题：", "sEdit60", u""}},
            {&SearchInputFields::Name, {"Name", u"Name名称：", "sEdit59", u""}},
            {&SearchInputFields::Mini, {"Mini", u"Is mini：", "sComboBox50", kNo, kYesNoChoice}},
            {&SearchInputFields::Placeholder, {"Placeholder", u"Placeholder：", "sEdit58", u""}},
            {&SearchInputFields::Value, {"Value", u"初始文本：", "sEdit57", u""}},
            {&SearchInputFields::Id, {"Id", u"ID 标识：", "sEdit56", u"searchinput1"}},
            {&SearchInputFields::Class, {"Class", u"Class 类：", "sEdit55", u""}},
        },
        {{"sBitBtn22", u"插入代码", "BuildSearchInputSnippet"}}};
    return page;
}

template <>
const TypedPage<TextAreaFields>& PageOf<TextAreaFields>() {
    static const TypedPage<TextAreaFields> page{
        WidgetKind::TextArea,
        15,
        "sTabSheet19",
        {
            {&TextAreaFields::Title, {"Title", u"Title标题：", "sEdit61", u""}},
            {&TextAreaFields::Name, {"Name", u"Name名称：", "sEdit62", u""}},
            {&TextAreaFields::Mini, {"Mini", u"Is mini：", "sComboBox49", kNo, kYesNoChoice}},
            {&TextAreaFields::Placeholder, {"Placeholder", u"Placeholder：", "sEdit63", u""}},
            {&TextAreaFields::Value, {"Value", u"初始文本：", "sEdit64", u""}},
            {&TextAreaFields::Id, {"Id", u"ID 标识：", "sEdit65", u"textarea1"}},
            {&TextAreaFields::Class, {"Class", u"Class 类：", "sEdit66", u""}},
        },
        {{"sBitBtn23", u"插入代码", "BuildTextAreaSnippet"}}};
    return page;
}

}  // namespace tarnwick
