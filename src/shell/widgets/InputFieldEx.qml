// A text field without looks that reports the characters it refuses, by its `validator` or else by its `contentType`.
import QtQuick
import QtQuick.Templates as T
import Kavrel.Shell

T.TextField {
    id: field

    enum ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber
    }

    property int contentType: InputFieldEx.Standard

    signal validationFailed

    Component.onCompleted: {
        reporter.kept = validator ? validator : byContentType;
        validator = reporter;
    }

    RegularExpressionValidator {
        id: byContentType
        regularExpression: new RegExp([".*", "-?[0-9]*", "-?[0-9]*[.,]?[0-9]*"][field.contentType])
    }
    RefusalReportingValidator {
        id: reporter
        onRefused: field.validationFailed()
    }
}
