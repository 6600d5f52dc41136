#include "platform/qt/sound_player.hpp"
#include "resources/templates.hpp"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using qt::SoundPlayer;

// Records the warnings Qt logs while a test runs, to tell how often the player complained.
class SoundPlayerTest : public testing::Test {
  protected:
    void SetUp() override {
        warnings().clear();
        previous_ = qInstallMessageHandler(&Record);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

    static QStringList& warnings() {
        static QStringList recorded;
        return recorded;
    }

  private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) {
            warnings().append(message);
        }
    }

    QtMessageHandler previous_ = nullptr;
};

// No audio device is needed: without one the module stays silent, and nothing waits for the
// sound to end, so a second About restarts it at once.
TEST_F(SoundPlayerTest, HandsTheAboutSoundToTheModuleBesideTheProgramEachTime) {
    SoundPlayer player;
    EXPECT_TRUE(player.play(resources::AboutSound()));
    EXPECT_TRUE(player.play(resources::AboutSound()));
}

TEST_F(SoundPlayerTest, StaysSilentWithOneWarningWhenTheModuleIsMissing) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    SoundPlayer player(empty.path());
    EXPECT_FALSE(player.play(resources::AboutSound()));
    EXPECT_FALSE(player.play(resources::AboutSound()));
    ASSERT_EQ(warnings().size(), 1) << warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings().front().contains(empty.path()));
}

} // namespace
} // namespace sortiecraft::qt_test
