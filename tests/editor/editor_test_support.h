// Shared by the editor tests: texts compared as UTF-8 so that failures print readably (\r and \n
// escaped), and the one QApplication of every Qt test program.
#pragma once

#include <QString>
#include <string>

#include "tests/support/qt_test_app.h"

namespace tarnwick::test {

inline std::string U8(const QString& s) {
    return s.toStdString();
}

}  // namespace tarnwick::test
