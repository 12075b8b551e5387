#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

namespace kavrel {

/// The body of one reply, put together as it arrives: unpacked on the way when it came packed, and never let grow
/// past its most. A packed stream that ends early is not taken for a whole one. Owned by the transfer that reads the
/// reply.
class ReplyBody {
public:
    enum class Packing { None, Gzip, Deflate };
    enum class Fault { None, TooLarge, Damaged };

    /// None for a packing that it does not know.
    static std::optional<Packing> PackingOf(QByteArray contentEncoding);

    /// `most` counts the unpacked bytes. `expected` is the length that the server announced for a body that is not
    /// packed, 0 when there is none: room for it is taken at once.
    ReplyBody(Packing packing, qint64 most, qint64 expected);
    ~ReplyBody();
    ReplyBody(const ReplyBody&) = delete;
    ReplyBody& operator=(const ReplyBody&) = delete;

    /// Takes the next bytes as they came. False once the body is refused.
    bool Add(QByteArrayView raw);
    /// Unpacks what waits, making at most `budget` bytes, and takes off `budget` what it made. False once refused.
    bool Unpack(qint64& budget);
    /// Packed bytes wait to be unpacked: let them be before more are added.
    bool IsWaiting() const { return _waitingAt < _waiting.size(); }

    /// Why it was refused.
    Fault Refusal() const { return _fault; }
    /// The bytes as they came, packed or not.
    qint64 Received() const { return _received; }
    /// The whole body; none when a packed one ended before its stream did.
    std::optional<QByteArray> Take();

private:
    struct Inflater;

    bool Refuse(Fault fault);
    /// Room for at least one more byte at the end of the body.
    QByteArray& Room();
    bool Start();

    Packing _packing;
    qint64 _most;
    qint64 _received = 0;
    qint64 _size = 0;
    Fault _fault = Fault::None;
    // Pieces, not one array that grows: growing copies, and would hold the body twice before it is refused.
    std::vector<QByteArray> _pieces;
    qsizetype _lastUsed = 0;
    QByteArray _waiting;
    qsizetype _waitingAt = 0;
    std::unique_ptr<Inflater> _inflater;
    bool _streamEnded = false;
};

}  // namespace kavrel
