// The one guard every click handler runs in: an exception ends the handler and is shown in the
// error box; nothing escapes to Qt's event loop.
#pragma once

#include <QString>
#include <exception>

namespace tarnwick {

class ErrorBox;

// The text an exception shows: its own text (UserError keeps its UTF-16 text, anything else is
// read as UTF-8), with the full-stop rule applied.
QString ErrorBoxText(const std::exception& error);

// Calls handler(); whatever it throws is shown through `box` (when there is one) and swallowed.
// What the handler did before throwing stays done.
template <class Handler>
void RunGuarded(ErrorBox* box, Handler&& handler) noexcept;

void ShowErrorSafely(ErrorBox* box, const QString& text) noexcept;

template <class Handler>
void RunGuarded(ErrorBox* box, Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        QString text;
        try {
            text = ErrorBoxText(error);
        } catch (...) {
        }
        ShowErrorSafely(box, text);
    } catch (...) {
        ShowErrorSafely(box, QStringLiteral("Unknown error."));
    }
}

}  // namespace tarnwick
