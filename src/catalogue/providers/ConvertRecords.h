#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

#include <google/protobuf/arena.h>

#include "catalogue/items/ItemInfoBase.h"
#include "catalogue/items/ParallelFor.h"
#include "platform/Task.h"
#include "protocol/ParseMessage.h"

namespace kavrel {

/// The unparsed records of an object collection, as views into `body`. Throws `FormatError` for a bad encoding.
std::vector<QByteArrayView> SplitRecords(QByteArrayView body);

/// Appends to `items` what `convert` makes of each `Record` of the collection in `body`. Throws `FormatError` when
/// that does not parse. `convert` runs on several workers at once.
///
/// Parsed whole, ten thousand tiles would be a million small allocations. So each record is parsed on its own, into
/// memory on the stack.
template <class Record, class Convert>
Task<> ConvertRecords(ItemList& items, QByteArray body, Convert convert) {
    co_await RunOnWorker([&] {
        const std::vector<QByteArrayView> records = SplitRecords(body);
        const std::size_t first = items.size();
        items.resize(first + records.size());
        ParallelFor(records.size(), [&](std::size_t index) {
            alignas(std::max_align_t) std::array<char, 16 * 1024> memory;
            google::protobuf::Arena arena(memory.data(), memory.size());
            Record& record = *google::protobuf::Arena::CreateMessage<Record>(&arena);
            ParseMessageInto(record, records[index]);
            items[first + index] = convert(record);
        });
    });
}

}  // namespace kavrel
