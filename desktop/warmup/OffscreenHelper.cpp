#include "warmup/OffscreenHelper.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "app/App.h"
#include "platform/Log.h"

#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>
#endif

namespace kavrel::OffscreenHelper {
namespace {

/// The sides of the picture that nobody sees, as the view's are or are not powers of two; the longest accepted.
constexpr int PowerOfTwoSide = 16;
constexpr int OtherSide = 18;
constexpr int LongestSide = 64;
constexpr QByteArrayView KeptPrefix = "common ";
constexpr QByteArrayView MadePrefix = "made ";
constexpr QByteArrayView NeedPrefix = "need ";
/// Far longer than any line that the app writes.
constexpr qsizetype LongestLine = 64;

/// The number after `prefix` on a line, with or without its line break; none for anything else.
std::optional<std::size_t> ReadNumber(QByteArrayView line, QByteArrayView prefix) {
    const QByteArrayView text = line.trimmed();
    if (!text.startsWith(prefix)) return std::nullopt;
    bool isNumber = false;
    const qulonglong number = text.sliced(prefix.size()).toULongLong(&isNumber);
    if (!isNumber) return std::nullopt;
    return static_cast<std::size_t>(number);
}

/// The kinds that the app asks for on standard input, read without waiting.
class Needs {
public:
    std::vector<std::size_t> Take() {
        std::vector<std::size_t> kinds;
#ifdef Q_OS_UNIX
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        while (!_ended && poll(&input, 1, 0) > 0) {
            char bytes[256];
            const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count <= 0) {
                _ended = true;
                break;
            }
            _partial.append(bytes, count);
            for (qsizetype end = _partial.indexOf('\n'); end >= 0; end = _partial.indexOf('\n')) {
                if (const auto kind = ReadNeed(_partial.first(end))) kinds.push_back(*kind);
                _partial.remove(0, end + 1);
            }
            // Whatever that is, it is no request.
            if (_partial.size() > LongestLine) _partial.clear();
        }
#endif
        return kinds;
    }

private:
    QByteArray _partial;
    bool _ended = false;
};

void Render(QQuickRenderControl& control) {
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
}

/// Draws the share once, into a texture of its own graphics context, telling `drawn` of each kind as it is drawn.
bool DrawOnce(QQmlEngine& qml, const WarmUpShare& share, bool smoothEdges, QSize size,
              const std::function<void(std::size_t)>& drawn, Needs& needs) {
    QQuickRenderControl control;
    QQuickWindow window(&control);
    window.resize(size);
    if (!control.initialize()) return false;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return false;
    QOpenGLFunctions& gl = *context->functions();
    GLuint target = 0;
    gl.glGenTextures(1, &target);
    gl.glBindTexture(GL_TEXTURE_2D, target);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(target, size));

    // Sized at once: a view with effects cannot draw into nothing.
    window.contentItem()->setSize(size);
    return App::DrawWarmUpOffscreen(
        qml, *window.contentItem(), share, smoothEdges,
        {.Draw = [&] { Render(control); }, .Drawn = drawn, .Wanted = [&] { return needs.Take(); }});
}

/// The size of an argument such as `18x18`; none for one that is no size to draw at.
std::optional<QSize> ReadSize(const QString& text) {
    const QStringList sides = text.split('x');
    if (sides.size() != 2) return std::nullopt;
    bool isWidth = false;
    bool isHeight = false;
    const QSize size(sides[0].toInt(&isWidth), sides[1].toInt(&isHeight));
    const auto fits = [](int side) { return side > 0 && side <= LongestSide; };
    if (!isWidth || !isHeight || !fits(size.width()) || !fits(size.height())) return std::nullopt;
    return size;
}

}  // namespace

int Run(const QStringList& arguments) {
    bool isShare = false;
    bool isCount = false;
    const uint share = arguments.value(0).toUInt(&isShare);
    const uint count = arguments.value(1).toUInt(&isCount);
    const std::optional<QSize> size = ReadSize(arguments.value(3));
    if (!isShare || !isCount || !size || arguments.size() != 4) return EXIT_FAILURE;
    const auto shares = App::WarmUpShares(count);
    if (share >= shares.size()) return EXIT_FAILURE;
    QQmlEngine qml;
    Needs needs;
    for (int time = 0; time < 2; ++time) {
        const auto drawn = [time](std::size_t index) {
            if (time > 0) return;
            std::fputs(Report(index, false).constData(), stdout);
            std::fflush(stdout);
        };
        if (!DrawOnce(qml, shares[share], arguments[2] == "1", *size, drawn, needs)) {
            Log::Warning(QStringLiteral("The warm-up cannot be drawn off screen."));
            return EXIT_FAILURE;
        }
    }
    for (const std::size_t index : shares[share]) std::fputs(Report(index).constData(), stdout);
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

QSize PictureSize(QSize view) {
    const auto side = [](int length) {
        const bool isPowerOfTwo = length > 0 && (length & (length - 1)) == 0;
        return isPowerOfTwo ? PowerOfTwoSide : OtherSide;
    };
    return {side(view.width()), side(view.height())};
}

QByteArray Report(std::size_t index, bool kept) {
    return (kept ? KeptPrefix : MadePrefix).toByteArray() + QByteArray::number(static_cast<qulonglong>(index)) + '\n';
}

std::optional<Reported> ReadReport(QByteArrayView line) {
    if (const auto kind = ReadNumber(line, KeptPrefix)) return Reported{*kind, true};
    if (const auto kind = ReadNumber(line, MadePrefix)) return Reported{*kind, false};
    return std::nullopt;
}

QByteArray Need(std::size_t index) {
    return NeedPrefix.toByteArray() + QByteArray::number(static_cast<qulonglong>(index)) + '\n';
}

std::optional<std::size_t> ReadNeed(QByteArrayView line) {
    return ReadNumber(line, NeedPrefix);
}

}  // namespace kavrel::OffscreenHelper
