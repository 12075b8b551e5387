#pragma once

#include "demo/http/Router.h"

namespace kavrel::demo {

/// The online platform's upload of measured rooms. Saves each document as `folder`/PIN.json and answers the pin;
/// a bad envelope gets status 400.
void AddMeasurementUpload(Router& router, const QString& folder);

}  // namespace kavrel::demo
