/*
 * Runs the share screen for one item at a time: StartShare opens it and loads the preview, and the
 * buttons share the item or open its link. Each opening has its own cancellation source, and the
 * coroutines hold a copy of it, so a late preview or progress value cannot reach the next item.
 */
#include "catalogue/ui/ShareUI.h"

#include <utility>

#include <QPainter>
#include <QPointer>

#include "catalogue/ui/PreviewImage.h"
#include "core/util/TextureExtensions.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

/// A transparent rim of one pixel keeps the picture's edges smooth however it is scaled.
QImage WithRim(const QImage& picture) {
    // Two is added for one pixel on each side: a 100 by 50 picture becomes 102 by 52, drawn at (1,
    // 1).
    QImage framed = TextureExtensions::CreateAlphaTexture(picture.width() + 2, picture.height() + 2);
    QPainter(&framed).drawImage(1, 1, picture);
    return framed;
}

}  // namespace

void ShareUI::StartShare(ItemPtr item, IItemDirectoryBrowserProvider& provider) {
    // Leaving the previous item first matters, because OnHidden clears the item and provider that
    // are set next.
    Hide();
    _item = std::move(item);
    _provider = &provider;
    // A fresh source is needed, as the previous one may already be cancelled.
    _visit = {};
    _title = _item->Metadata().Name;
    _previewAspectRatio = 1;
    _sharing = false;
    _progress = 0;
    emit changed();
    Show();
    Spawn(LoadPreview(_visit));
}

void ShareUI::OnShareButtonClick() {
    // The flag is cleared only by StartShare, so a second press during the same visit does
    // nothing.
    if (!_item || _sharing) return;
    _sharing = true;
    emit changed();
    Spawn(Share(_visit));
}

void ShareUI::OpenUrlButtonClick() {
    if (_item) Log::Guarded([this] { _context->LinkOpener.Open(_provider->GetItemUrl(*_item)); });
}

void ShareUI::OnHidden() {
    // When the catalogue closes around the screen, it must not come back with it.
    Hide();
    _visit.Cancel();
    _item.reset();
    _provider = nullptr;
    Preview->SetTexture({});
}

Task<> ShareUI::LoadPreview(CancellationSource visit) {
    const QPointer self(this);
    const QImage picture =
        co_await DownloadPreviewImage(_context->Http, {.Url = _item->PreviewUrl(), .Timeout = PreviewTimeout});
    if (!self || visit.IsCancellationRequested() || picture.isNull()) co_return;
    Preview->SetTexture(WithRim(picture));
    // The ratio is taken from the framed texture, rim included, so that it matches what is drawn.
    _previewAspectRatio = static_cast<qreal>(Preview->Texture().width()) / Preview->Texture().height();
    emit changed();
}

Task<> ShareUI::Share(CancellationSource visit) {
    // Both the screen and the visit are checked, and the progress callback does so before it uses
    // this, since it may be called after either has gone.
    const auto isCurrent = [self = QPointer(this), visit] { return self && !visit.IsCancellationRequested(); };
    const ShareContent content = co_await _provider->GetShareObject(_item, [this, isCurrent](float progress) {
        if (!isCurrent()) return;
        _progress = progress;
        emit changed();
    });
    if (!isCurrent()) co_return;
    _context->ShareSheet.Share(content);
    Hide();
}

}  // namespace kavrel
