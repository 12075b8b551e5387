/*
 * Returns values fixed at compile time; nothing is looked up while running.
 */
#include "platform/BuildInfo.h"

namespace kavrel::BuildInfo {

QString ProductName() {
    return QStringLiteral("Kavrel AR");
}

bool IsDevelopmentBuild() {
    return KAVREL_DEVELOPMENT_BUILD != 0;
}

}  // namespace kavrel::BuildInfo
