/*
 * Guards the full names that event messages report, since tooltip rules refer to messages by those
 * strings. `NameOf` builds a message with empty payloads and asks it for its name, and
 * `ReportedNames` pairs each answer with a handwritten expectation. One test compares the pairs,
 * and the other uses the reported names as the set of known messages and looks up every show and
 * hide event of the tooltip assets in it. A message that a rule may name therefore has to be in
 * the table, or the second test fails.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "catalogue/items/ItemMessages.h"
#include "catalogue/items/TileInfo.h"
#include "core/ar/AREnvironmentMappedEvent.h"
#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/placement/PlacementMessages.h"
#include "modes/plan/PlanMessages.h"
#include "modes/tiling/model/TilingMessages.h"
#include "shell/tooltips/Tooltip.h"

namespace kavrel {
namespace {

using namespace ARMeasure;
using namespace ARPlace;
using namespace ARPlan;
using namespace ARTile;

/// What the message tap sees of a `TMessage` with empty payloads.
template <class TMessage>
std::string NameOf() {
    // Only its address is used, as the sender. It outlives the message, which is a temporary in
    // each branch below.
    const int sender = 0;
    // The name is copied into a string, so the result does not depend on the lifetime of the
    // message it came from.
    const auto ask = [](const IEventMessage& message) { return std::string(message.FullTypeName()); };
    // The constructor to call is chosen by the members a message has. `Content2` is asked about
    // first, because a type with both members would otherwise be built with one payload too few. A
    // missing member only makes the `requires` expression false, since it depends on the template
    // parameter, and the branches not taken are never instantiated.
    if constexpr (requires { &TMessage::Content2; }) {
        return ask(TMessage(&sender, {}, {}));
    } else if constexpr (requires { &TMessage::Content; }) {
        return ask(TMessage(&sender, {}));
    } else {
        // A message with neither member carries no payload and takes the sender alone.
        return ask(TMessage(&sender));
    }
}

/// The name that each message reports, with what should follow the namespace in it.
std::vector<std::pair<std::string, std::string>> ReportedNames() {
    // The second strings are written by hand instead of being derived from the types, so that a
    // renamed class whose reported name moves with it is noticed. A group such as `Tooltips.` or
    // `ARPlan.` is part of the reported name. `AddItemToRecentEvent` is a template, and its
    // argument must not show: the instance for `TileInfo` still reports plain
    // `AddItemToRecentEvent`. A new message needs a row here, and the number in the test name
    // below is not computed from the table.
    return {
        {NameOf<AddItemToFavouritesEvent>(), "AddItemToFavouritesEvent"},
        {NameOf<AddItemToRecentEvent<TileInfo>>(), "AddItemToRecentEvent"},
        {NameOf<ARModeSwitchEvent>(), "ARModeSwitchEvent"},
        {NameOf<DataDownloadStartedEvent>(), "DataDownloadStartedEvent"},
        {NameOf<DownloadCancelledEvent>(), "DownloadCancelledEvent"},
        {NameOf<DownloadErrorEvent>(), "DownloadErrorEvent"},
        {NameOf<DownloadProgressEvent>(), "DownloadProgressEvent"},
        {NameOf<ExternalQrCodeDataReceivedEvent>(), "ExternalQrCodeDataReceivedEvent"},
        {NameOf<NewQRCodeFoundEvent>(), "NewQRCodeFoundEvent"},
        {NameOf<QRCodeScanningStateChanged>(), "QRCodeScanningStateChanged"},
        {NameOf<RequestItemFavouritesStatusEvent>(), "RequestItemFavouritesStatusEvent"},
        {NameOf<RotationModeStateChanged>(), "RotationModeStateChanged"},
        {NameOf<RotationValueChangedEvent>(), "RotationValueChangedEvent"},
        {NameOf<KvConnectSessionUpdateInProgressEvent>(), "KvConnectSessionUpdateInProgressEvent"},
        {NameOf<HideApertureModeTooltipsEvent>(), "Tooltips.HideApertureModeTooltipsEvent"},
        {NameOf<HideCornerTooltipEvent>(), "Tooltips.HideCornerTooltipEvent"},
        {NameOf<HideOneToOneModeTooltipEvent>(), "Tooltips.HideOneToOneModeTooltipEvent"},
        {NameOf<HideTileTooltipEvent>(), "Tooltips.HideTileTooltipEvent"},
        {NameOf<ShowCornerTooltipEvent>(), "Tooltips.ShowCornerTooltipEvent"},
        {NameOf<ShowEnvironmentMappingTooltipEvent>(), "Tooltips.ShowEnvironmentMappingTooltipEvent"},
        {NameOf<ShowOneToOneModeTooltipEvent>(), "Tooltips.ShowOneToOneModeTooltipEvent"},
        {NameOf<ShowSegmentAndApertureSelectionTooltipsEvent>(),
         "Tooltips.ShowSegmentAndApertureSelectionTooltipsEvent"},
        {NameOf<ShowSetApertureHeightTooltipEvent>(), "Tooltips.ShowSetApertureHeightTooltipEvent"},
        {NameOf<ShowSetApertureMountingHeightTooltipEvent>(), "Tooltips.ShowSetApertureMountingHeightTooltipEvent"},
        {NameOf<ShowSetApertureWidthTooltipEvent>(), "Tooltips.ShowSetApertureWidthTooltipEvent"},
        {NameOf<ShowTileTooltipEvent>(), "Tooltips.ShowTileTooltipEvent"},
        {NameOf<ShowKavrelConnectCameraTooltipsEvent>(), "Tooltips.ShowKavrelConnectCameraTooltipsEvent"},
        {NameOf<ARTileReticleIconChangedEvent>(), "ARTile.ARTileReticleIconChangedEvent"},
        {NameOf<CornerPlacedEvent>(), "ARTile.CornerPlacedEvent"},
        {NameOf<ImmersiveModeChangedEvent>(), "ARTile.ImmersiveModeChangedEvent"},
        {NameOf<NewSurfaceTilingDataDownloadedEvent>(), "ARTile.NewSurfaceTilingDataDownloadedEvent"},
        {NameOf<RemoveCornerEvent>(), "ARTile.RemoveCornerEvent"},
        {NameOf<NewGeometryDownloadedEvent>(), "ARPlace.NewGeometryDownloadedEvent"},
        {NameOf<ApertureCreationFinishedEvent>(), "ARMeasure.ApertureCreationFinishedEvent"},
        {NameOf<ARMeasureApertureDeleteRequestEvent>(), "ARMeasure.ARMeasureApertureDeleteRequestEvent"},
        {NameOf<ARMeasureApertureModeStateChangedEvent>(), "ARMeasure.ARMeasureApertureModeStateChangedEvent"},
        {NameOf<ARMeasureAperturePlacementModeSelectedEvent>(),
         "ARMeasure.ARMeasureAperturePlacementModeSelectedEvent"},
        {NameOf<ARMeasureApertureSelectedEvent>(), "ARMeasure.ARMeasureApertureSelectedEvent"},
        {NameOf<ARMeasureEdgeSelectedEvent>(), "ARMeasure.ARMeasureEdgeSelectedEvent"},
        {NameOf<ARMeasurePointPlacedEvent>(), "ARMeasure.ARMeasurePointPlacedEvent"},
        {NameOf<ARMeasureReticlePositionChangedEvent>(), "ARMeasure.ARMeasureReticlePositionChangedEvent"},
        {NameOf<ARMeasureReticleStateChangedEvent>(), "ARMeasure.ARMeasureReticleStateChangedEvent"},
        {NameOf<ARMeasureReticleValuesChangedEvent>(), "ARMeasure.ARMeasureReticleValuesChangedEvent"},
        {NameOf<ARMeasureReticleVisibilityChangedEvent>(), "ARMeasure.ARMeasureReticleVisibilityChangedEvent"},
        {NameOf<AREnvironmentMappedEvent>(), "ARPlan.AREnvironmentMappedEvent"},
        {NameOf<NewARPlanProjectDownloadedEvent>(), "ARPlan.NewARPlanProjectDownloadedEvent"},
        {NameOf<OneToOneRoomPlacedEvent>(), "ARPlan.OneToOneRoomPlacedEvent"},
        {NameOf<PrintSoughtEvent>(), "ARPlan.PrintSoughtEvent"},
        {NameOf<SelectionChangedEvent>(), "ARPlan.SelectionChangedEvent"},
        {NameOf<NewBrowserItemSelectedEvent>(), "ARPlan.NewBrowserItemSelectedEvent"},
        {NameOf<PreparationCompleteEvent>(), "ARPlan.PreparationCompleteEvent"},
    };
}

// Tooltip rules know the messages by these names, so none of them may change.
TEST(MessageNames, AllFiftyOneAreReportedInFull) {
    for (const auto& [reported, name] : ReportedNames()) {
        // For `CornerPlacedEvent` the expected text is
        // `com.kavrel.merovan.Services.EventBus.Messages.ARTile.CornerPlacedEvent`. The check does
        // not stop the loop, so one run lists all names that differ.
        EXPECT_EQ(reported, "com.kavrel.merovan.Services.EventBus.Messages." + name);
    }
}

// A rule with a misspelt name would be no error: its hint would just never come, or never go.
TEST(MessageNames, TooltipRulesNameOnlyMessagesThatExist) {
    // Holds what the messages really report, not the expected text, so this test does not depend
    // on the one above passing.
    std::set<std::string> known;
    for (const auto& [reported, name] : ReportedNames()) known.insert(reported);

    const QFileInfoList files = QDir(":/assets/tooltips").entryInfoList();
    // With no files the loops below would run zero times and the test would pass without having
    // checked a rule, so it stops here instead.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        // `baseName` drops the folder and everything from the first dot on, so a file
        // `corner.json` would be loaded as `corner`.
        for (const Tooltip& rule : LoadTooltips(file.baseName())) {
            // Both lists are checked alike: an unknown show event would keep a hint from coming,
            // an unknown hide event would keep it from going.
            for (const QString& name : rule.ShowEvents + rule.HideEvents) {
                // Rules must hold the full name, since the lookup is exact. The file name is
                // printed along with it, because the same event may occur in several files.
                EXPECT_TRUE(known.contains(name.toStdString())) << qPrintable(file.fileName() + ": " + name);
            }
        }
    }
}

}  // namespace
}  // namespace kavrel
