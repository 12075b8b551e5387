#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace kavrel {

/// A control that drives an action, and the control schemes in which it does.
struct InputBinding {
    QString Path;
    QStringList Groups;
};

/// Which bindings drive their actions. What is not set rules none out.
struct BindingFilter {
    /// The name of a control scheme.
    std::optional<QString> BindingMask;
    /// As in a control scheme: "<Mouse>".
    std::optional<QStringList> Devices;

    bool Admits(const InputBinding& binding) const;
};

struct ActionDescription {
    enum class Kind {
        Button,       ///< started and performed by a press, cancelled by its release
        Tap,          ///< started by a press; performed by its release if it hardly moved, else cancelled
        Value,        ///< performed with every new value, and with the current one on being enabled
        PassThrough,  ///< performed with every new value
    };

    QString Name;
    Kind Type = Kind::Button;
    std::vector<InputBinding> Bindings;
};

struct ControlScheme {
    QString Name;
    QStringList Devices;
    bool DevicesAreOptional = false;
};

/// A fixed set of actions with the controls that drive them.
struct ActionMapDescription {
    QString Name;
    std::vector<ActionDescription> Actions;
    std::vector<ControlScheme> ControlSchemes;

    /// Taps and the pointer's position, for the active view.
    static ActionMapDescription Player();
    /// The pointer's contact and position, for swipe detection.
    static ActionMapDescription Swipe();
};

}  // namespace kavrel
