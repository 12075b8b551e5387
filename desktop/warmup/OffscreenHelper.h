#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QStringList>

/// The side of a warm-up helper (`HelperRounds`): a process of the app's executable that draws a share of the common
/// kinds of material off screen, with no window shown, and reports each kind on its standard output once drawn.
///
/// It draws its share twice, each time with a graphics context of its own, and reports each kind kept only after the
/// second: the second context leaves the driver's cache more of what it makes of the programs. What a later process
/// makes of a program that it reads back from the cache, as the app does, takes a helper of its own (`HelperRounds`).
/// As the first context draws each kind, it reports the kind made once, which a scene that waits for it can use; and
/// a kind that the app asks for on the helper's standard input (`Need`) is drawn before the others that wait.
namespace kavrel::OffscreenHelper {

/// The internal command-line option that makes the app's executable a helper. The number of the share follows it,
/// then how many shares there are, then 1 if edges are smoothed, else 0, then the size to draw at (`PictureSize`), as
/// `18x18`.
inline constexpr const char* Option = "--internal-warm-up";

/// The size at which helpers draw for a view of `view` pixels: small, but with each side a power of two only where the
/// view's is. The driver compiles other code for reading a map whose side is a power of two, and the view's effects
/// read maps of the view's size, so only then does what a helper compiles fit the app's view.
QSize PictureSize(QSize view);

/// Takes the arguments that follow the option. Needs a `QGuiApplication`; returns the process's exit code.
int Run(const QStringList& arguments);

/// What one line of a helper's output reports.
struct Reported {
    std::size_t Kind = 0;
    /// Whether the driver's cache holds all that the app makes of it, or only what it compiled once.
    bool Kept = true;

    bool operator==(const Reported&) const = default;
};

/// The line that reports kind `index` drawn, `kept` or made once.
QByteArray Report(std::size_t index, bool kept = true);
/// What a line reports, with or without its line break; none for anything else.
std::optional<Reported> ReadReport(QByteArrayView line);

/// The line that asks a helper to draw kind `index` first.
QByteArray Need(std::size_t index);
/// The kind that a line asks for, with or without its line break; none for anything else.
std::optional<std::size_t> ReadNeed(QByteArrayView line);

}  // namespace kavrel::OffscreenHelper
