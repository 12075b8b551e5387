#pragma once

#include <functional>

#include "engine/ui/Panel.h"

namespace kavrel {

/// A caption that stands still: a notice or an error.
class StaticLoadingPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

public:
    using Panel::Panel;

    void Init(const QString& text);

signals:
    void textChanged();

private:
    QString _text;
};

/// A caption with an endless animation, for a wait of unknown length.
class InfiniteLoadingPanel : public StaticLoadingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using StaticLoadingPanel::StaticLoadingPanel;
};

/// A caption with a progress bar and one button.
class ProgressBarLoadingPanel : public StaticLoadingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buttonText MEMBER _buttonText NOTIFY buttonTextChanged)
    Q_PROPERTY(float progress READ Progress NOTIFY progressChanged)

public:
    using StaticLoadingPanel::StaticLoadingPanel;

    /// Empties the bar.
    void Init(std::function<void()> onButtonClick);
    void Init(const QString& progressBarText, const QString& buttonText, std::function<void()> onButtonClick);

    /// From 0 to 1.
    float Progress() const { return _progress; }
    void SetProgress(float progress);

    Q_INVOKABLE void OnButtonClick();

signals:
    void buttonTextChanged();
    void progressChanged();

private:
    QString _buttonText;
    float _progress = 0;
    std::function<void()> _onButtonClick;
};

}  // namespace kavrel
