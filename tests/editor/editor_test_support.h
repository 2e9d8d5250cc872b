// Shared by the editor tests: one QApplication for the whole program, and texts compared as
// UTF-8 so that failures print readably (\r and \n escaped).
#pragma once

#include <QApplication>
#include <QString>
#include <string>

namespace tarnwick::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "editor_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a static QApplication would be torn down after Qt's own globals at exit
    // and crash there, failing every test program that passed.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A fixture member declared before any widget member, so the application exists first.
struct AppFirst {
    AppFirst() { App(); }
};

inline std::string U8(const QString& s) {
    return s.toStdString();
}

}  // namespace tarnwick::test
