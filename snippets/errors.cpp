/*
 * Builds user errors that keep their UTF-16 text beside the runtime_error message, and finishes
 * display texts with a full stop.
 */
#include "snippets/errors.h"

#include "snippets/text_utf.h"

namespace tarnwick {

UserError::UserError(Text text) : std::runtime_error(ToUtf8(text)), text_(std::move(text)) {}

Text ShownErrorText(TextView text) {
    Text shown(text);
    if (!shown.empty() && shown.back() > u'.') shown += u'.';
    return shown;
}

}  // namespace tarnwick
