/*
 * Turns a caught exception into the error box's text and shows it without letting anything escape;
 * RunGuarded calls both.
 */
#include "app/error_guard.h"

#include <QtGlobal>

#include "platform/dialogs.h"
#include "snippets/errors.h"
#include "snippets/text_utf.h"

namespace tarnwick {

QString ErrorBoxText(const std::exception& error) {
    // dynamic_cast picks UserError's own UTF-16 text; any other exception's what() is decoded as
    // UTF-8.
    if (const auto* user = dynamic_cast<const UserError*>(&error))
        return QString::fromStdU16String(ShownErrorText(user->text()));
    return QString::fromStdU16String(ShownErrorText(FromUtf8(error.what())));
}

void ShowErrorSafely(ErrorBox* box, const QString& text) noexcept {
    try {
        // With no box, the text goes to Qt's warning log instead.
        if (box)
            box->ShowError(text);
        else
            qWarning("%s", qUtf8Printable(text));
    } catch (...) {
        // The box itself failed; there is nobody left to tell.
    }
}

}  // namespace tarnwick
