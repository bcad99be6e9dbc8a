/*
 * Runs the mail sharing against a shell script that stands in for the mail program. The script
 * logs its arguments beside itself, and the test reads them back to check the texts and to decode
 * the attached picture.
 */
#include "host/DesktopSharing.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace brimlux::host {
namespace {

/// Sets an environment variable while it exists.
class ScopedVariable {
public:
    // The old value is read before the new one is set, as the members are initialised before the
    // body runs. The name is kept as a pointer, so it must outlive this object.
    ScopedVariable(const char* name, const QString& value) : name_(name), before_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() { qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

TEST(MailTest, TheMailProgramGetsThePictureAndTheTextsAsTheyAre) {
    Runtime runtime;
    const QTemporaryDir folder;
    const ScopedVariable path("PATH", folder.path());
    const ScopedVariable cache("XDG_CACHE_HOME", folder.path());
    EXPECT_FALSE(DesktopSharing().canComposeMail());

    const QString program = folder.filePath("xdg-email");
    // One argument to a line, with "end" last, so that a log still being written can be told from
    // a whole one.
    ASSERT_TRUE(replaceFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" end >\"$0.log\"\n"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    DesktopSharing sharing;
    std::optional<SocialSharing::MailOutcome> outcome;
    const QString subject = "Look; $(exit) 'here'";
    sharing.composeMail(subject, {}, *Bitmap::create({40, 30}),
                        {sharing, [&](SocialSharing::MailOutcome ended) { outcome = ended; }});
    runtime.clock().advance(1ms);
    EXPECT_EQ(outcome, SocialSharing::MailOutcome::Saved);

    QStringList arguments;
    QTimer polling;
    polling.start(10ms);
    test::processEventsUntil([&] {
        if (const Result<QByteArray> log = readFile(program + ".log"))
            arguments = QString(*log).split('\n', Qt::SkipEmptyParts);
        return arguments.contains("end");
    });
    // A shell in between would have run the $(exit) or taken the quotes away; the subject must
    // arrive as one untouched argument.
    ASSERT_THAT(arguments,
                testing::ElementsAre("--utf8", "--attach", testing::_, "--subject", subject, "end"));
    EXPECT_EQ((*decodePicture(*readFile(arguments[2])))->size(), QSize(40, 30));
}

}
}
