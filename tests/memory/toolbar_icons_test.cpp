// Standard commands take the desktop's icon theme, with the drawn images as
// the fallback.
#include "memory/toolbar_icons.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ToolbarIcons, TheThemeWinsWhereItHasTheIconAndTheDrawnImageStaysWhereNot) {
    // A theme that has "document-open" only.
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    QDir root(themes.path());
    ASSERT_TRUE(root.mkpath("testtheme/16x16/actions"));
    QFile index(root.filePath("testtheme/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(root.filePath("testtheme/16x16/actions/document-open.png")));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("testtheme");

    QObject window;
    QList<QAction*> toolbar;
    for (const char* name : {"Toolbar1_3", "Toolbar1_4"}) {
        toolbar.push_back(new QAction(&window));
        toolbar.back()->setObjectName(name);
    }
    auto* open_item = new QAction(&window);
    open_item->setObjectName("tabopen");
    auto* save_item = new QAction(&window);
    save_item->setObjectName("savenu");
    auto* about_item = new QAction(&window);
    about_item->setObjectName("hpabout");
    set_toolbar_images(toolbar, {});
    set_theme_icons(window);

    EXPECT_EQ(toolbar[0]->icon().name(), "document-open");
    EXPECT_EQ(open_item->icon().name(), "document-open");
    // No theme icon: the button keeps its drawn image and the menu item shares it.
    EXPECT_FALSE(toolbar[1]->icon().isNull());
    EXPECT_TRUE(toolbar[1]->icon().name().isEmpty());
    EXPECT_EQ(save_item->icon().cacheKey(), toolbar[1]->icon().cacheKey());
    EXPECT_TRUE(about_item->icon().isNull());
}
