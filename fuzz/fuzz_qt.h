// Qt for the fuzz targets that need widgets: one application on the offscreen platform.
#pragma once

#include <QString>

#include "fuzz/fuzz_input.h"

namespace tarnwick::fuzz {

void StartQt();

inline QString QText(Input& in, std::size_t maxUnits = 64) {
    return QString::fromStdU16String(in.Text(maxUnits));
}

// Readable in a failure message: UTF-8, with CR and LF shown as \r and \n.
std::string Show(const QString& text);

}  // namespace tarnwick::fuzz
