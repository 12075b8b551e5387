#include <QDir>

#include <gmock/gmock.h>

#include "fuzz/targets/Targets.h"
#include "platform/Files.h"
#include "support/LogCapture.h"

namespace kavrel::test::fuzz {
namespace {

// A file's name says what must become of it. Without an input that is taken, a target would fuzz only a first check.
TEST(Corpus, EachTargetTakesItsGoodInputsAndRefusesItsBadOnes) {
    const LogCapture quiet;
    for (const auto& [name, target] : Targets()) {
        const QDir corpus(KAVREL_TESTS_DIR "/fuzz/corpus/" + name);
        EXPECT_FALSE(corpus.entryList({"good-*"}).isEmpty()) << name.toStdString();
        for (const QString& file : corpus.entryList(QDir::Files)) {
            const auto refusal = Refusal(target, Files::Read(corpus.filePath(file)));
            EXPECT_EQ(refusal.has_value(), file.startsWith("bad-"))
                << (name + '/' + file + ": " + refusal.value_or("taken")).toStdString();
        }
    }
}

}  // namespace
}  // namespace kavrel::test::fuzz
