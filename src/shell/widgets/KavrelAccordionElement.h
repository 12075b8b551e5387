#pragma once

#include "engine/ui/ItemExtension.h"

namespace kavrel {

class KavrelAccordion;

/// Makes its toggle count towards the counter of the accordion above it.
class KavrelAccordionElement : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemExtension::ItemExtension;

    bool IsOn() const { return Item()->property("checked").toBool(); }

private slots:
    void OnToggleChanged();

private:
    void OnCreated() override;

    KavrelAccordion* _accordion = nullptr;
};

}  // namespace kavrel
