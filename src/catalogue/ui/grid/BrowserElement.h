#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

#include "catalogue/items/ItemInfoBase.h"
#include "core/views/RawImage.h"
#include "engine/ui/Panel.h"
#include "platform/CancellationSource.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// What a cell's controls do with its item, and how it learns whether that is a favourite.
struct CellHooks {
    std::function<void(ItemPtr)> OnBrowserElementSelected;
    std::function<void(ItemPtr)> OnShareElementClicked;
    std::function<void(ItemPtr)> OnFavouriteButtonClick;
    std::function<bool(ItemPtr)> IsFavourite;
};

/// One cell of the grid. It downloads its item's preview once, while it is shown.
class BrowserElement : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::RawImage* itemPreview MEMBER ItemPreview REQUIRED)
    Q_PROPERTY(QColor itemPreviewBgColor MEMBER ItemPreviewBgColor REQUIRED)
    Q_PROPERTY(QString textLine1 MEMBER _textLine1 NOTIFY changed)
    Q_PROPERTY(QString textLine2 MEMBER _textLine2 NOTIFY changed)
    Q_PROPERTY(bool favourite MEMBER _favourite NOTIFY changed)
    Q_PROPERTY(bool previewFailed MEMBER _previewFailed NOTIFY changed)

public:
    using Panel::Panel;

    /// `hooks` must stay until `Deinit`.
    void Init(ItemPtr item, const CellHooks& hooks, IHttpClient& http);
    /// Leaves the cell as it was when new, for the next item.
    void Deinit();

    Q_INVOKABLE void OnElementClick();
    Q_INVOKABLE void OnShareElementButtonClick();
    Q_INVOKABLE void OnFavouriteToggleChanged();
    /// Fits the preview into its parent, which has changed its size.
    Q_INVOKABLE void FitPreview();

    RawImage* ItemPreview = nullptr;
    /// Fills the preview when that cannot be loaded.
    QColor ItemPreviewBgColor;

signals:
    void changed();

private:
    void OnShown() override;
    void OnHidden() override;

    void Call(std::function<void(ItemPtr)> CellHooks::* hook) const;
    void StartDownload();
    void StopDownload();
    Task<> DownloadPreview(CancellationSource download);
    void ShowPreview(QImage texture, bool failed);

    ItemPtr _item;
    const CellHooks* _hooks = nullptr;
    IHttpClient* _http = nullptr;
    /// A download that failed stays here, so it is tried again only when the cell is next shown.
    std::optional<CancellationSource> _download;
    QString _textLine1;
    QString _textLine2;
    bool _favourite = false;
    bool _previewFailed = false;
};

}  // namespace kavrel
