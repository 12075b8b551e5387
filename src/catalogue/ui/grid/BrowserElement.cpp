/*
 * Shows one item's texts, favourite mark and preview, and passes clicks to the hooks with that
 * item. The cell is reused: Init binds an item and starts the download, Deinit cancels it and
 * clears the cell. Hiding cancels a running download too, and showing starts one again if there is
 * no texture yet.
 */
#include "catalogue/ui/grid/BrowserElement.h"

#include <utility>

#include <QPointer>

#include "catalogue/ui/PreviewImage.h"
#include "core/views/UIExtensions.h"
#include "platform/Log.h"

namespace kavrel {

namespace {}

void BrowserElement::Init(ItemPtr item, const CellHooks& hooks, IHttpClient& http) {
    _item = std::move(item);
    _hooks = &hooks;
    _http = &http;
    _textLine1 = _item->TextLine1();
    _textLine2 = _item->TextLine2();
    _favourite = hooks.IsFavourite(_item);
    emit changed();
    StartDownload();
}

void BrowserElement::Deinit() {
    StopDownload();
    _item.reset();
    _hooks = nullptr;
    _textLine1.clear();
    _textLine2.clear();
    _favourite = false;
    // Dropping the texture lets the next item's download start; the changed signal sent there also
    // covers the fields cleared above.
    ShowPreview({}, false);
}

void BrowserElement::OnElementClick() {
    Call(&CellHooks::OnBrowserElementSelected);
}

void BrowserElement::OnShareElementButtonClick() {
    Call(&CellHooks::OnShareElementClicked);
}

void BrowserElement::OnFavouriteToggleChanged() {
    _favourite = !_favourite;
    emit changed();
    Call(&CellHooks::OnFavouriteButtonClick);
}

void BrowserElement::FitPreview() {
    if (!ItemPreview) return;
    // Fitting only ever shrinks, so each fit starts from the whole frame.
    ItemPreview->setSize(ItemPreview->parentItem()->size());
    if (ItemPreview->HasTexture()) UIExtensions::SizeToParent(*ItemPreview, 0);
}

void BrowserElement::OnShown() {
    StartDownload();
}

void BrowserElement::OnHidden() {
    StopDownload();
}

void BrowserElement::Call(std::function<void(ItemPtr)> CellHooks::* hook) const {
    if (_item) Log::Guarded([&] { (_hooks->*hook)(_item); });
}

void BrowserElement::StartDownload() {
    if (!_item || _download || ItemPreview->HasTexture()) return;
    Spawn(DownloadPreview(_download.emplace()));
}

void BrowserElement::StopDownload() {
    if (_download) _download->Cancel();
    _download.reset();
}

// Takes its own copy of the source, because StopDownload resets the member while this may still be
// waiting.
Task<> BrowserElement::DownloadPreview(CancellationSource download) {
    const QPointer self(this);
    QImage texture = co_await DownloadPreviewImage(*_http, {.Url = _item->PreviewUrl(), .Timeout = PreviewTimeout});
    // Keeps a late image out of a cell that has since been given to another item.
    if (!self || download.IsCancellationRequested()) co_return;
    const bool failed = texture.isNull();
    ShowPreview(std::move(texture), failed);
}

void BrowserElement::ShowPreview(QImage texture, bool failed) {
    _previewFailed = failed;
    ItemPreview->SetTint(failed ? ItemPreviewBgColor : QColor(Qt::transparent));
    ItemPreview->SetTexture(std::move(texture));
    // Comes after SetTexture, since the fit depends on whether there is a texture.
    FitPreview();
    emit changed();
}

}  // namespace kavrel
