#include "fuzz/fuzz_qt.h"

#include <QApplication>

namespace tarnwick::fuzz {

void StartQt() {
    static int argc = 1;
    static char name[] = "tarnwick-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the life of the process, as in the tests.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

std::string Show(const QString& text) {
    std::string out;
    for (const char c : text.toStdString()) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace tarnwick::fuzz
