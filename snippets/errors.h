// The errors a click can end in, and how their text is shown.
#pragma once

#include <stdexcept>

#include "snippets/conventions.h"

namespace tarnwick {

// An error whose text is shown to the user as it stands (after ShownErrorText).
class UserError : public std::runtime_error {
  public:
    explicit UserError(Text text);
    const Text& text() const noexcept { return text_; }

  private:
    Text text_;
};

// The text of an error box: a full stop is appended unless the last character's code is at most
// U+002E (a full stop, a blank, a closing parenthesis and the like). An empty text stays empty.
Text ShownErrorText(TextView text);

}  // namespace tarnwick
