/*
 * Translates a marked project message in the "DocumentOutput" context.
 */
#include "project/project_open.h"

namespace tarnwick {

QString ProjectText(const char* text) {
    return QCoreApplication::translate("DocumentOutput", text);
}

}  // namespace tarnwick
