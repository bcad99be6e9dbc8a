#include "host/DesktopSharing.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

#include <QFile>
#include <QTemporaryDir>

namespace brimlux::host {
namespace {

/// Sets an environment variable while it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), before_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() { qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

class MailTest : public testing::Test {
protected:
    /// Installs a mail program of that body as the only one on the path.
    void install(const QString& script) {
        ASSERT_TRUE(replaceFile(program, "#!/bin/sh\n" + script.toUtf8()));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }

    Runtime runtime;
    const QTemporaryDir folder;
    const ScopedVariable path{"PATH", folder.path()};
    const ScopedVariable cache{"XDG_CACHE_HOME", folder.path()};
    const QString program = folder.filePath("xdg-email");
};

TEST_F(MailTest, TheMailProgramGetsThePictureAndTheTextsAsTheyAre) {
    EXPECT_FALSE(DesktopSharing().canComposeMail());
    install("printf '%s\\n' \"$@\" end >\"$0.log\"\n");
    DesktopSharing sharing;
    const QString subject = "Look; $(exit) 'here'";
    std::optional<SocialSharing::MailOutcome> outcome;
    sharing.composeMail(subject, {}, *Bitmap::create({40, 30}),
                        {sharing, [&](SocialSharing::MailOutcome ended) { outcome = ended; }});
    test::processEventsUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, SocialSharing::MailOutcome::Saved);

    const QStringList arguments = QString(*readFile(program + ".log")).split('\n', Qt::SkipEmptyParts);
    ASSERT_THAT(arguments,
                testing::ElementsAre("--utf8", "--attach", testing::_, "--subject", subject, "end"));
    EXPECT_EQ((*decodePicture(*readFile(arguments[2])))->size(), QSize(40, 30));
}

TEST_F(MailTest, AProgramThatFailsOrCannotStartIsAFailureAndOneThatKeepsRunningHasOpened) {
    using enum SocialSharing::MailOutcome;
    install("echo 'no method available' >&2\nexit 3\n");
    DesktopSharing failing;
    std::optional<SocialSharing::MailOutcome> outcome;
    const auto compose = [&](DesktopSharing& sharing) {
        outcome.reset();
        sharing.composeMail({}, {}, *Bitmap::create({4, 3}),
                            {sharing, [&](SocialSharing::MailOutcome ended) { outcome = ended; }});
    };
    compose(failing);
    test::processEventsUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Failed);

    QFile::remove(program);
    compose(failing);
    test::processEventsUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Failed);

    install("exec sleep 60\n");
    DesktopSharing waiting;
    compose(waiting);
    runtime.clock().advance(2900ms);
    EXPECT_FALSE(outcome);
    runtime.clock().advance(100ms);
    EXPECT_EQ(outcome, Saved);
}

}
}
