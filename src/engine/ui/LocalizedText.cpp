/*
 * Builds a label's text in `Localize`, which runs on completion, on a new translation and whenever
 * the connected localization asks for it.
 */
#include "engine/ui/LocalizedText.h"

namespace kavrel {

void LocalizedText::LocalizeUnder(const QObject& root, Localization& localization) {
    for (LocalizedText* text : root.findChildren<LocalizedText*>()) {
        text->_localization = &localization;
        text->_localizeAll = localization.LocalizeAll.Connect([text] { text->Localize(); });
        text->Localize();
    }
}

void LocalizedText::componentComplete() {
    connect(this, &LocalizedText::translationChanged, this, &LocalizedText::Localize);
    Localize();
}

void LocalizedText::Localize() {
    // Starts from the raw translation each time, so that handlers' edits do not pile up.
    MainTranslation = _translation;
    emit modifyLocalization();
    const QString text = _localization ? _localization->ApplyParameters(MainTranslation) : MainTranslation;
    if (text == _text) return;
    _text = text;
    emit textChanged();
}

}  // namespace kavrel
