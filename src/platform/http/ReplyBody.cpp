/*
 * Gathers a reply's body in a list of pieces and keeps its unpacked size within a limit. `Add`
 * copies an unpacked body straight into the pieces; packed bytes it only queues, and `Unpack`
 * later inflates them, as far as the budget of each call allows. `Take` comes last and joins the
 * pieces. The first fault sticks: it frees what is held, and all three fail from then on.
 */
#include "platform/http/ReplyBody.h"

#include <algorithm>
#include <cstring>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace kavrel {
namespace {

constexpr qsizetype FirstPieceSize = 64 * 1024;
constexpr qsizetype PieceSize = 1024 * 1024;
constexpr int AnyHeader = MAX_WBITS + 32;  // a gzip or a zlib one
constexpr int NoHeader = -MAX_WBITS;

/// Servers send "deflate" both as it should be, with a zlib header, and as a bare stream.
bool HasZlibHeader(unsigned char first, unsigned char second) {
    // 78 9C passes: the low four bits, 8, mean deflate, 7 + 8 = 15 is a window that zlib can read,
    // and 0x789C = 30876 = 31 * 996.
    return (first & 0x0F) == Z_DEFLATED && (first >> 4) + 8 <= MAX_WBITS && ((first << 8) | second) % 31 == 0;
}

}  // namespace

struct ReplyBody::Inflater {
    explicit Inflater(int windowBits) : Started(inflateInit2(&Stream, windowBits) == Z_OK) {}
    ~Inflater() {
        if (Started) inflateEnd(&Stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Must stay above `Started`, whose initialiser already uses it. zlib's state points back to
    // it, so it must not move either.
    z_stream Stream{};
    bool Started;
};

std::optional<ReplyBody::Packing> ReplyBody::PackingOf(QByteArray contentEncoding) {
    contentEncoding = contentEncoding.trimmed().toLower();
    if (contentEncoding.isEmpty() || contentEncoding == "identity") return Packing::None;
    if (contentEncoding == "gzip" || contentEncoding == "x-gzip") return Packing::Gzip;
    if (contentEncoding == "deflate") return Packing::Deflate;
    return std::nullopt;
}

ReplyBody::ReplyBody(Packing packing, qint64 most, qint64 expected) : _packing(packing), _most(most) {
    // An announced length above the most reserves nothing. One that proves wrong is made good
    // later: `Room` adds a piece when more comes, and `Take` cuts off what was not filled.
    if (packing == Packing::None && expected > 0 && expected <= most) {
        _pieces.emplace_back(static_cast<qsizetype>(expected), Qt::Uninitialized);
    }
}

ReplyBody::~ReplyBody() = default;

bool ReplyBody::Add(QByteArrayView raw) {
    if (_fault != Fault::None) return false;
    _received += raw.size();
    if (_packing != Packing::None) {
        _waiting.remove(0, std::exchange(_waitingAt, 0));
        _waiting.append(raw);
        return true;
    }
    if (_size + raw.size() > _most) return Refuse(Fault::TooLarge);
    while (!raw.isEmpty()) {
        QByteArray& piece = Room();
        const qsizetype count = std::min(raw.size(), piece.size() - _lastUsed);
        std::memcpy(piece.data() + _lastUsed, raw.data(), static_cast<size_t>(count));
        _lastUsed += count;
        _size += count;
        raw = raw.sliced(count);
    }
    return true;
}

bool ReplyBody::Unpack(qint64& budget) {
    if (_fault != Fault::None) return false;
    while (IsWaiting() && budget > 0) {
        // `Start` fails either for good or because a second byte has yet to come; the last line
        // tells the two apart.
        if (!_inflater && !Start()) break;
        z_stream& stream = _inflater->Stream;
        // Another member follows.
        if (_streamEnded) {
            // Bytes after a finished stream are read as the start of another, as gzip allows, and
            // `Take` then wants the end of that one too.
            if (inflateReset(&stream) != Z_OK) return Refuse(Fault::Damaged);
            _streamEnded = false;
        }
        QByteArray& piece = Room();
        // The one byte past the most tells a full body, whose trailer may still be unread, from
        // one that is too large: with `_most` and `_size` both 100 there is room for 1, and only a
        // stream that fills it is refused.
        const auto room =
            static_cast<uInt>(std::min({static_cast<qint64>(piece.size() - _lastUsed), budget, _most + 1 - _size}));
        const auto waiting = static_cast<uInt>(_waiting.size() - _waitingAt);
        stream.next_in = reinterpret_cast<const Bytef*>(_waiting.constData() + _waitingAt);
        stream.avail_in = waiting;
        stream.next_out = reinterpret_cast<Bytef*>(piece.data() + _lastUsed);
        stream.avail_out = room;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype made = room - stream.avail_out;
        _waitingAt += waiting - stream.avail_in;
        _lastUsed += made;
        _size += made;
        budget -= made;
        if (_size > _most) return Refuse(Fault::TooLarge);
        if (status == Z_STREAM_END) {
            _streamEnded = true;
        } else if (status != Z_OK) {
            return Refuse(Fault::Damaged);
        }
    }
    return _fault == Fault::None;
}

std::optional<QByteArray> ReplyBody::Take() {
    if (_fault != Fault::None) return std::nullopt;
    // A packed reply without a single byte counts as an empty body, not as one cut off.
    if (_packing != Packing::None && _received > 0 && (!_streamEnded || IsWaiting())) return std::nullopt;
    if (_pieces.empty()) return QByteArray();
    if (_pieces.size() == 1) {
        QByteArray body = std::move(_pieces.front());
        _pieces.clear();
        body.truncate(_lastUsed);
        body.squeeze();
        return body;
    }
    QByteArray body(static_cast<qsizetype>(_size), Qt::Uninitialized);
    char* at = body.data();
    for (QByteArray& piece : _pieces) {
        // Each piece before the last is full, since `Room` adds another only then.
        const qsizetype used = &piece == &_pieces.back() ? _lastUsed : piece.size();
        std::memcpy(at, piece.constData(), static_cast<size_t>(used));
        at += used;
        piece = QByteArray();
    }
    _pieces.clear();
    return body;
}

bool ReplyBody::Refuse(Fault fault) {
    _fault = fault;
    _pieces = {};
    _waiting = QByteArray();
    _waitingAt = 0;
    _inflater.reset();
    return false;
}

QByteArray& ReplyBody::Room() {
    if (_pieces.empty() || _lastUsed == _pieces.back().size()) {
        _pieces.emplace_back(_pieces.empty() ? FirstPieceSize : PieceSize, Qt::Uninitialized);
        _lastUsed = 0;
    }
    return _pieces.back();
}

bool ReplyBody::Start() {
    int windowBits = AnyHeader;
    if (_packing == Packing::Deflate) {
        if (_waiting.size() - _waitingAt < 2) return false;
        const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(_waiting[_waitingAt + at]); };
        windowBits = HasZlibHeader(byte(0), byte(1)) ? MAX_WBITS : NoHeader;
    }
    _inflater = std::make_unique<Inflater>(windowBits);
    if (!_inflater->Started) return Refuse(Fault::Damaged);
    return true;
}

}  // namespace kavrel
