/*
 * Checks the helpers behind the views: a pool that lends and takes back Qt Quick items, the
 * fitting of images into their rectangle, and text parameters that last as long as their manager.
 */
#include <QQmlEngine>

#include <gmock/gmock.h>

#include "core/views/KavrelLocalizationParamManager.h"
#include "core/views/UIObjectPool.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

TEST(UIObjectPool, HandsOutTheItemThatWasReturnedFirstAndKeepsTemplatesApart) {
    QQmlEngine qml;
    QQmlComponent cell(&qml);
    QQmlComponent other(&qml);
    for (QQmlComponent* component : {&cell, &other}) component->setData("import QtQuick; Item {}", {});
    QQuickItem root;
    QQuickItem list;
    UIObjectPool pool(root);

    // Both are rented before either is returned, so they must be two different items.
    auto& first = pool.Rent<QQuickItem>(cell);
    auto& second = pool.Rent<QQuickItem>(cell);
    second.setRotation(45);
    pool.Return(cell, second);
    pool.Return(cell, first);
    // Two items lie idle for the other template, yet this one must get an item of its own.
    EXPECT_THAT(&pool.Rent<QQuickItem>(other), testing::Not(testing::AnyOf(&first, &second)));
    // The second item came back first and so goes out first; a stack would hand out the first one
    // here.
    ASSERT_EQ(&pool.Rent<QQuickItem>(cell), &second);
    EXPECT_EQ(second.parentItem(), &root);

    UIObjectPool::SetToParentAndCleanup(second, list, false);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(second.rotation(), 0);
    UIObjectPool::SetToParentAndCleanup(second, list, true);
    EXPECT_TRUE(second.isVisible());
}

TEST(UIExtensions, FitsAnImageIntoItsPresentRectangle) {
    // Each image starts as 200 by 100. An 8 by 2 texture fills the width and becomes 200 by 50,
    // and a padding of 0.25 leaves 100 * 0.75 = 75. Near a quarter turn the sides of the rectangle
    // swap, so 8 by 4 has only 100 for its width and becomes 100 by 50.
    const struct {
        QSize Texture;
        qreal Rotation;
        float Padding;
        QSizeF Fitted;
    } cases[] = {
        {{8, 8}, 0, 0, {100, 100}},  {{8, 2}, 0, 0, {200, 50}},      {{8, 8}, 0, 0.25F, {75, 75}},
        {{8, 4}, 270, 0, {100, 50}}, {{4, 8}, -90.4, 0, {100, 200}}, {{0, 0}, 0, 0, {0, 0}},
    };
    for (const auto& each : cases) {
        RawImage image;
        image.setSize({200, 100});
        image.setRotation(each.Rotation);
        image.SetTexture(QImage(each.Texture, QImage::Format_RGB32));
        EXPECT_EQ(UIExtensions::SizeToParent(image, each.Padding), each.Fitted);
        EXPECT_EQ(image.size(), each.Fitted);
    }
}

TEST(KavrelLocalizationParamManager, SuppliesTheLatestValueWhileItLives) {
    Localization localization;
    {
        const QObject panel;
        KavrelLocalizationParamManager parameters(localization);
        parameters.SetParameterValue("COUNT", "1", panel, false);
        parameters.SetParameterValue("COUNT", "2", panel, false);
        // The later value replaces the earlier one, and a name in other case stays as it is.
        EXPECT_EQ(localization.ApplyParameters("{COUNT} {count}"), "2 {count}");
    }
    EXPECT_EQ(localization.ApplyParameters("{COUNT}"), "{COUNT}");
}

}  // namespace
}  // namespace kavrel
