#pragma once

#include <QString>

#include "catalogue/providers/IItemDirectoryBrowserProvider.h"
#include "catalogue/ui/CatalogueContext.h"
#include "core/views/RawImage.h"
#include "engine/ui/Panel.h"
#include "platform/CancellationSource.h"

namespace kavrel {

/// Shows one item, and lets the user share it or open its page. It closes when the share sheet opens; after a share
/// that failed it waits for the user to go back.
class ShareUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::RawImage* preview MEMBER Preview REQUIRED)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(qreal previewAspectRatio MEMBER _previewAspectRatio NOTIFY changed)
    Q_PROPERTY(bool sharing MEMBER _sharing NOTIFY changed)
    Q_PROPERTY(float progress MEMBER _progress NOTIFY changed)

public:
    using Panel::Panel;

    void Init(const CatalogueContext& context) { _context = &context; }

    /// `provider` must stay until the screen is hidden.
    void StartShare(ItemPtr item, IItemDirectoryBrowserProvider& provider);

    Q_INVOKABLE void OnShareButtonClick();
    Q_INVOKABLE void OpenUrlButtonClick();
    Q_INVOKABLE void OnBackButtonClick() { Hide(); }

    RawImage* Preview = nullptr;

signals:
    void changed();

private:
    void OnHidden() override;

    Task<> LoadPreview(CancellationSource visit);
    Task<> Share(CancellationSource visit);

    const CatalogueContext* _context = nullptr;
    ItemPtr _item;
    IItemDirectoryBrowserProvider* _provider = nullptr;
    /// Cancelled when the screen is left, so that what arrives later is dropped.
    CancellationSource _visit;
    QString _title;
    qreal _previewAspectRatio = 1;
    bool _sharing = false;
    float _progress = 0;
};

}  // namespace kavrel
