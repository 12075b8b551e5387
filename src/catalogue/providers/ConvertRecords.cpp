/*
 * Walks the top level of an encoded protobuf collection and cuts out each object as a view,
 * without parsing it. Other fields are skipped, and the views keep the order of `body`, which must
 * outlive them.
 */
#include "catalogue/providers/ConvertRecords.h"

#include <cstdint>
#include <limits>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace kavrel {

std::vector<QByteArrayView> SplitRecords(QByteArrayView body) {
    using Wire = google::protobuf::internal::WireFormatLite;
    // Every collection has its objects as field 1.
    constexpr std::uint32_t ObjectsTag = Wire::MakeTag(1, Wire::WIRETYPE_LENGTH_DELIMITED);
    const auto require = [](bool valid) {
        if (!valid) throw FormatError("Not a valid list of catalogue objects.");
    };

    // The stream counts in `int`, so a longer body would be cut by the cast below.
    require(body.size() <= std::numeric_limits<int>::max());
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(body.data()),
                                                 static_cast<int>(body.size()));
    std::vector<QByteArrayView> records;
    while (input.CurrentPosition() < body.size()) {
        const std::uint32_t tag = input.ReadTag();
        if (tag != ObjectsTag) {
            // An unreadable tag comes back as 0, which `SkipField` refuses, so bad input throws
            // instead of looping.
            require(Wire::SkipField(&input, tag));
            continue;
        }
        int length = 0;
        require(input.ReadVarintSizeAsInt(&length) && input.Skip(length));
        // The stream already stands behind the record. After the bytes 0A 03 and three of content
        // the position is 5, so the view starts at 2.
        records.push_back(body.sliced(input.CurrentPosition() - length, length));
    }
    return records;
}

}  // namespace kavrel
