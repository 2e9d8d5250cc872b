// Starter pages are written as recipes: which builders to run, with which field values, and where
// each snippet goes inside the one before it, as a user would place the caret and press a page's
// insert or add button. The generator (make_starters.cpp) turns every recipe into the editor text
// of its starter at build time, so each starter is made of the builders' own snippets.
//
// A recipe is UTF-8 text, one statement a line; two blanks of indentation put a statement inside
// the builder step above it:
//   # a comment
//   name: <the starter's name>          summary: <one line>
//   BuildPageSnippet Id=home Theme="b (灰色)"   a builder step, members as on the command line
//   @before "    </div>"                 the following inner steps go before the first line of
//                                        the enclosing step's snippet that is exactly this text
//   ~ old text => new text               edits the step above: the first "old text" becomes
//                                        "new text" (a title the builder does not ask for);
//                                        "~ old text =>" removes it
//   | <p>literal</p>                     a line of its own, for what no builder makes
// Anywhere in a line, {{中文|English}} picks the text of the language being generated.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick {

enum class RecipeLanguage { Chinese, English };

struct StarterText {
    std::string name;     // UTF-8
    std::string summary;  // UTF-8
    std::u16string text;  // the editor text: CR LF between lines, none after the last
};

// A recipe that cannot be built: the line number and what is wrong.
class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds the starter of `recipe` in `language`. Blank lines of the snippets are left out, as the
// editor's insertion removes them. Throws RecipeError.
StarterText BuildStarter(std::string_view recipe, RecipeLanguage language);

}  // namespace tarnwick
