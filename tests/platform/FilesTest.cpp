#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/Files.h"

namespace kavrel {
namespace {

TEST(FilesTest, ReadsNoFurtherThanTheMostWhateverTheFileSaysItHolds) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.json");
    Files::Write(path, "1234");
    EXPECT_EQ(Files::Read(path, 4), "1234");
    EXPECT_THROW(Files::Read(path, 3), FileTooLargeError);

    // Sparse, as a damaged disk leaves one: it is refused before it is read.
    ASSERT_TRUE(QFile::resize(path, 3LL << 30));
    EXPECT_THROW(Files::Read(path, 1 << 20), FileTooLargeError);
    // Says it holds nothing, and never ends.
    EXPECT_THROW(Files::Read("/dev/zero", 1 << 20), FileTooLargeError);
    EXPECT_THROW(Files::Read(folder.filePath("missing"), 4), FileError);
}

}  // namespace
}  // namespace kavrel
