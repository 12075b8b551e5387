#pragma once

#include <limits>

#include <QByteArrayView>
#include <QString>

#include "platform/Errors.h"

namespace kavrel {

/// Reads `bytes` as one protocol message. Throws `FormatError` when they are no valid encoding.
template <class Message>
void ParseMessageInto(Message& message, QByteArrayView bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw FormatError("Not a valid " + QString::fromStdString(message.GetTypeName()) + " message.");
    }
}

/// The same for a whole download, as a new message.
template <class Message>
Message ParseMessage(QByteArrayView bytes) {
    Message message;
    ParseMessageInto(message, bytes);
    return message;
}

}  // namespace kavrel
