#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// Stands in front of the validator of an `InputFieldEx`: passes its verdicts on, and tells of each refusal.
class RefusalReportingValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QValidator* kept MEMBER Kept)

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const State verdict = Kept ? Kept->validate(input, position) : Acceptable;
        // Qt asks through a const function, but signals are not const.
        if (verdict == Invalid) emit const_cast<RefusalReportingValidator*>(this)->refused();
        return verdict;
    }

    QValidator* Kept = nullptr;

signals:
    void refused();
};

}  // namespace kavrel
