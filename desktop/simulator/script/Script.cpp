/*
 * Turns the text of a script into commands whose arguments have been checked. Parse strips
 * comments and blank lines, ParseLine tries the forms that begin with the line's command, and
 * Match and Accepts test the remaining words against a form's parameters. The table of forms also
 * supplies the error messages, so a new form is explained as soon as it is listed.
 */
#include "simulator/script/Script.h"

#include <cmath>
#include <optional>

#include <QRegularExpression>

#include "platform/Errors.h"

namespace kavrel::simulator {
namespace {

// The words after the command are parameter names, and each name selects its check in Accepts; a
// name without a case there must be a finite number.
const QStringList Forms{
    "stand X Y Z",           "look X Y Z",        "scan",       "tap",        "tap X Y",       "click NAME",
    "click NAME N",          "drag NAME DX DY",   "type TEXT",  "key KEY",    "hold",          "hold FILE",
    "lay IMAGE WIDTH X Y Z", "wait SECONDS",      "await NAME", "print NAME", "bounds OBJECT", "stats",
    "screenshot FILE",       "pan X Y Z SECONDS", "drawn",
};

bool TakesRestOfLine(const QString& parameter) {
    return parameter == "TEXT" || parameter == "OBJECT" || parameter == "FILE";
}

bool Accepts(const QString& parameter, const QString& word) {
    if (parameter == "NAME" || parameter == "IMAGE") return true;
    if (parameter == "KEY") return word == "escape";
    bool isNumber = false;
    // The conversion has to come first, as it sets isNumber; a failed one returns 0, which would
    // pass the range test alone.
    if (parameter == "N") return word.toInt(&isNumber) >= 0 && isNumber;
    const float number = word.toFloat(&isNumber);
    if (!isNumber || !std::isfinite(number)) return false;
    if (parameter == "WIDTH") return number > 0;
    return parameter != "SECONDS" || number >= 0;
}

std::optional<QStringList> Match(const QStringList& parameters, const QString& rest) {
    // Keeps the spaces inside the text, which the split below would collapse: "type a  b" types
    // both. An empty rest goes on and fails for want of a word.
    if (parameters.size() == 1 && TakesRestOfLine(parameters.first()) && !rest.isEmpty()) return QStringList{rest};
    QStringList words = rest.simplified().split(' ', Qt::SkipEmptyParts);
    if (!std::ranges::equal(parameters, words, Accepts)) return std::nullopt;
    return words;
}

ScriptLine ParseLine(int number, const QString& line) {
    const QString command = line.simplified().section(' ', 0, 0);
    const QString rest = line.mid(command.size()).trimmed();
    QStringList tried;
    for (const QString& form : Forms) {
        const QStringList words = form.split(' ');
        if (words.first() != command) continue;
        if (const auto arguments = Match(words.mid(1), rest)) return {number, command, *arguments};
        tried << '"' + QString(form).replace("KEY", "escape") + '"';
    }
    throw FormatError(tried.isEmpty() ? "unknown command \"" + command + '"'
                                      : "expected " + tried.join(" or ") + ", not \"" + line + '"');
}

}  // namespace

Script Script::Parse(const QString& name, const QString& text) {
    // A # opens a comment only at the start or after white space, so a name such as Item#2 stays
    // whole.
    static const QRegularExpression comment("(^|\\s)#.*");
    Script script{name};
    int number = 0;
    for (QString line : text.split('\n')) {
        // Skipped lines count too, so that the number in a message is the one an editor shows.
        ++number;
        line = line.remove(comment).trimmed();
        if (line.isEmpty()) continue;
        try {
            script.Lines.push_back(ParseLine(number, line));
        } catch (const FormatError& error) {
            throw FormatError(script.Place(number) + error.what());
        }
    }
    return script;
}

QString Script::Place(int lineNumber) const {
    return Name + ", line " + QString::number(lineNumber) + ": ";
}

}  // namespace kavrel::simulator
