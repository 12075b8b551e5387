#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// One command with its arguments, which have been checked against the command's forms.
struct ScriptLine {
    int Number = 0;
    QString Command;
    QStringList Arguments;

    float NumberAt(int index) const { return Arguments[index].toFloat(); }
    Vec3 PointAt(int index) const { return {NumberAt(index), NumberAt(index + 1), NumberAt(index + 2)}; }
};

struct Script {
    /// Throws `FormatError`, naming the first line that is no command, so that a slip shows before anything has run.
    static Script Parse(const QString& name, const QString& text);

    /// "NAME, line N: ", to stand before a message.
    QString Place(int lineNumber) const;

    QString Name;
    std::vector<ScriptLine> Lines;
};

}  // namespace kavrel::simulator
