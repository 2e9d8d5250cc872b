// Starter recipes: inner steps land where their @before says inside the step above, edits and
// literal lines are applied, the language is picked, blank snippet lines are dropped as the
// editor's insertion drops them; a recipe that cannot be built says which line is wrong.
#include "starters/recipe.h"

#include <gtest/gtest.h>

#include <cstring>

#include "snippets/text_utf.h"

namespace tarnwick {
namespace {

// Builds a recipe and gives its text as UTF-8, in Chinese unless told otherwise; a recipe fault
// leaves as the thrown error.
std::string Built(std::string_view recipe, RecipeLanguage language = RecipeLanguage::Chinese) {
    return ToUtf8(BuildStarter(recipe, language).text);
}

TEST(Recipe, InnerStepsEditsAndLiteralsLandInPlace) {
    // Each {{a|b}} holds the Chinese and the English text. A step indented under another is
    // inserted before the @before line last named. A ~ line replaces text in its step's snippet,
    // and a | line is added literally at that place.
    const std::string recipe =
        "# a comment\n"
        "name: {{中 Name|Name}}\n"
        "summary: {{摘要|Summary}}\n"
        "BuildPageSnippet Id=home\n"
        "  @before \"    <div data-role=\\\"content\\\">\"\n"
        "  BuildHeaderSnippet\n"
        "    ~ 头部标题 => {{标题|Title}}\n"
        "  @before \"    </div>\"\n"
        "  |         <p>{{你好|Hello}}</p>\n"
        "  BuildTextInputSnippet Title=\"A b\" Id=t1\n";
    const StarterText zh = BuildStarter(recipe, RecipeLanguage::Chinese);
    EXPECT_EQ(zh.name, "中 Name");
    EXPECT_EQ(zh.summary, "摘要");
    // Each snippet's leading CR LF and its blank lines are gone, and the whole ends without a
    // final CR LF. The quoted Title value keeps its blank.
    EXPECT_EQ(ToUtf8(zh.text),
              "<!-- 页面开始 -->\r\n"
              "<div id=\"home\" data-role=\"page\">\r\n"
              "<!-- 头部开始 -->\r\n"
              "    <div data-role=\"header\" data-theme=\"\" >\r\n"
              "        <h3>标题</h3>\r\n"
              "    </div>\r\n"
              "<!-- 头部结束 -->\r\n"
              "    <div data-role=\"content\">\r\n"
              "        <p>你好</p>\r\n"
              "        <div data-role=\"fieldcontain\">\r\n"
              "        <label for=\"t1\">A b</label>\r\n"
              "        <input name=\"\" id=\"t1\" type=\"Text\" value=\"\">\r\n"
              "        </div>\r\n"
              "    </div>\r\n"
              "</div>");
    // English takes the text after the bar in every pair, in the name as well as in the snippet
    // edits and literals.
    const StarterText en = BuildStarter(recipe, RecipeLanguage::English);
    EXPECT_EQ(en.name, "Name");
    EXPECT_NE(ToUtf8(en.text).find("<h3>Title</h3>\r\n"), std::string::npos);
    EXPECT_NE(ToUtf8(en.text).find("<p>Hello</p>"), std::string::npos);
}

TEST(Recipe, AnEditEndingInAnArrowRemovesItsText) {
    // With nothing after the arrow, the matched text is replaced by nothing, which leaves an empty
    // anchor.
    EXPECT_EQ(Built("name: n\nsummary: s\nBuildLinkSnippet LinkPath=#x\n  ~ 链接 =>\n"),
              "        <div>\r\n            <a href=\"#x\"></a>\r\n        </div>");
}

// An edit fault names the line of its step rather than the edit line, while an @before fault names
// the @before line. A missing name line is reported on the line where the first step begins.
TEST(Recipe, FaultsNameTheirLine) {
    const struct {
        const char* recipe;
        const char* message;
    } rows[] = {
        {"name: n\nsummary: s\nBuildNothing\n", "line 3: unknown builder BuildNothing"},
        {"name: n\nsummary: s\nBuildLinkSnippet Colour=red\n",
         "line 3: BuildLinkSnippet has no member Colour"},
        {"name: n\nsummary: s\nBuildPageSnippet\n  BuildLinkSnippet\n",
         "line 4: an inner step needs an @before first"},
        {"name: n\nsummary: s\nBuildPageSnippet\n  @before \"<nowhere>\"\n  BuildLinkSnippet\n",
         "line 4: no line \"<nowhere>\" in snippet"},
        {"name: n\nsummary: s\nBuildLinkSnippet\n  ~ absent => x\n",
         "line 3: edit text not in snippet: absent"},
        {"name: n\nsummary: s\nBuildLinkSnippet\n    BuildLinkSnippet\n",
         "line 4: indented deeper than the step above"},
        {"summary: s\nBuildLinkSnippet\n", "line 2: name or summary missing"},
        {"name: {{a|b\nsummary: s\nBuildLinkSnippet\n", "line 1: {{ without |...}}"},
        {"name: n\nsummary: s\nBuildGridSnippet Columns=x\n", "line 3: BuildGridSnippet: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.recipe);
        try {
            BuildStarter(row.recipe, RecipeLanguage::Chinese);
            // Reached only when no error was thrown.
            ADD_FAILURE() << "built";
        } catch (const RecipeError& e) {
            // Only the start of the message is compared, so the grid case holds whatever the
            // builder adds after its own name.
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(row.message)), row.message);
        }
    }
}

}  // namespace
}  // namespace tarnwick
