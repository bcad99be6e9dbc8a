/*
 * Checks that replacing a file either succeeds whole or leaves the old content, and that a store
 * kept in such a file comes back complete or empty. Faults are staged in forked children, so a
 * broken system call or a kill ends with the child while the parent looks at what is left on disk.
 * The fixture gives a path in a folder that does not exist yet, which the first write has to
 * create.
 */
#include "platform/storage/Files.h"

#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

namespace brimlux {
namespace {

/// Makes the kernel answer one system call with an input-output error for the rest of the process.
bool breakSystemCall(unsigned number) {
    // If the loaded call number equals `number`, the jump skips nothing and the error is returned;
    // otherwise it skips one rule, to the one that allows the call.
    std::array<sock_filter, 4> rules{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    const sock_fprog program{rules.size(), rules.data()};
    // An unprivileged process may install a filter only after giving up new privileges, so this
    // order matters.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class FilesTest : public testing::Test {
protected:
    // Hidden files count too, so that a leftover draft with a leading dot is noticed.
    [[nodiscard]] qsizetype numFiles() const {
        return QDir(folder.filePath("new")).entryList(QDir::Files | QDir::Hidden).size();
    }

    QTemporaryDir folder;
    // Initialised from `folder`, so it must stay declared after it.
    QString path = folder.filePath("new/file");
};

TEST_F(FilesTest, AFailureOfAnyStepIsReportedAndKeepsTheOldFile) {
#ifdef SYS_rename
    constexpr int RENAME = SYS_rename;
#else
    constexpr int RENAME = SYS_renameat;
#endif
    ASSERT_TRUE(replaceFile(path, "old"));
    // An installed filter cannot be taken off again, hence a new process for each call.
    for (const int call : {SYS_openat, SYS_write, SYS_fsync, RENAME}) {
        SCOPED_TRACE(call);
        const pid_t child = fork();
        // `_exit` skips destructors and exit handlers, so the child's copy of the fixture does not
        // delete the folder the parent still needs.
        if (child == 0)
            _exit(breakSystemCall(call) && !replaceFile(path, "new") ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);

        EXPECT_EQ(status, 0);
        EXPECT_EQ(*readFile(path), "old");
        EXPECT_EQ(numFiles(), 1);
    }
}

TEST_F(FilesTest, AKilledWriterLeavesAWholeFileAndNoPileOfDrafts) {
    // The versions differ in both letter and length, so a mixed or shortened file equals neither.
    const std::array versions{QByteArray(300'000, 'a'), QByteArray(500'000, 'b')};
    ASSERT_TRUE(replaceFile(path, versions[0]));
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int turn = 0; replaceFile(path, versions[turn % 2]);)
                ++turn;
            _exit(1);
        }
        // Spins rather than sleeps; all that matters is that the moment differs.
        for (int spin = random.below(400'000); spin > 0; --spin)
            random.next();
        kill(child, SIGKILL);
        // Waiting makes sure that the writer is gone before its file is read.
        waitpid(child, nullptr, 0);

        const QByteArray found = *readFile(path);
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
        // The file itself and at most one draft, however many writers have been killed so far.
        ASSERT_LE(numFiles(), 2);
    }
    ASSERT_TRUE(replaceFile(path, "last"));
    EXPECT_EQ(numFiles(), 1);
}

TEST_F(FilesTest, AStoreComesBackAndADamagedOneIsEmpty) {
    KeyValueStore store(path);
    store.setValue("count", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).value("count").toInt(), 3);

    // Cut short; larger than the app ever writes; of many tiny values.
    const QByteArray sound = *readFile(path);
    // The last case takes off the final byte, adds 100,000 members of two bytes and ends with 01
    // again.
    for (const QByteArray& damaged :
         {sound.chopped(1),
          *amf3::encode(amf3::Record{{}, {{"count", 3}, {"more", QByteArray(2 << 20, 'x')}}}),
          sound.chopped(1) + QByteArray::fromHex("00 01").repeated(100'000) + '\x01'}) {
        ASSERT_TRUE(replaceFile(path, damaged));
        EXPECT_TRUE(KeyValueStore(path).value("count").isNull());
    }
}

TEST_F(FilesTest, AStoreIsNotReplacedByOneThatCouldNotBeReadAgain) {
    KeyValueStore store(path);
    store.setValue("count", 3);
    ASSERT_TRUE(store.flush());
    const QByteArray sound = *readFile(path);

    // The refused flush leaves the file alone but keeps the value in memory, so the store can be
    // flushed once the value is cleared.
    store.setValue("more", QByteArray(1 << 20, 'x'));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(*readFile(path), sound);
    EXPECT_EQ(store.value("more").as<QByteArray>()->size(), 1 << 20);

    store.setValue("more", {});
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).value("count").toInt(), 3);
}

}
}
