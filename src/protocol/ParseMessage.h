#pragma once

#include <limits>

#include <QByteArrayView>
#include <QString>

#include "platform/Errors.h"

namespace kavrel {

/// Reads a whole download as one protocol message. Throws `FormatError` when the bytes are no valid encoding.
template <class Message>
Message ParseMessage(QByteArrayView bytes) {
    Message message;
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw FormatError("Not a valid " + QString::fromStdString(message.GetTypeName()) + " message.");
    }
    return message;
}

}  // namespace kavrel
