#pragma once

#include <cmath>

#include <QString>

namespace kavrel::ARMeasure {

/// "250 cm". Halves go to the even neighbour, and no locale has a say.
inline QString CentimetresText(float centimetres) {
    return QString::number(std::lrint(centimetres)) + " cm";
}

inline QString LengthText(float metres) {
    return CentimetresText(metres * 100);
}

}  // namespace kavrel::ARMeasure
