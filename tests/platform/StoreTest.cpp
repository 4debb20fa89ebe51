/*
 * Checks that stored progress survives odd values, killed processes, rival copies, damaged files
 * and full disks. Tests write through one Store and read through a second one, a raw database
 * connection or the bytes of the file, so that they see what reached the disk and not just what
 * the first Store remembers. Crashes and rivals are played by forked children, whose exit status
 * or pipe tells the parent how far they got. Disk failures come from a file size limit or from a
 * FailingDisk, and are lifted before the outcome is judged.
 */
#include "platform/core/Files.h"
#include "platform/store/StoreLock.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/StageTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoreTest : public support::StageTest {
protected:
    // Works on the file behind the Store's back. A Store must have been opened on the path before,
    // since the SQL expects its table.
    void execute(const char* sql) const
    {
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    std::string contentOf(std::string_view name) const { return Files({folder.path("")}).read(name).value(); }

    // Declared before path, whose initializer uses it.
    support::ScratchFolder folder;
    // Space, question mark and percent sign have a meaning of their own in SQLite's URI file
    // names, so they must reach the disk unchanged.
    const std::string path = folder.path("a b?%/progress.db");
};

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk()
    {
        // Only the soft limit drops to zero; the hard one stays, or the destructor could not raise
        // it again. SIGXFSZ is ignored before that, because it would otherwise end the process
        // instead of letting the write fail. The limit holds for the whole process.
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// Runs the work in a child process, whose exit status tells whether it answered true.
pid_t inChild(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // Leaves without running the exit handlers and flushing the buffers copied from the
        // parent, and keeps the child from going on with the tests.
        _exit(work() ? 0 : 1);
    }
    return child;
}

// Waits for the child to end and gives the raw wait status: 0 if its work answered true. The
// initial -1 keeps a failed wait from looking like success.
int statusOf(pid_t child)
{
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(StoreTest, ValuesOutlastTheStoreTheWrongTypeReadsAsTheFallbackAndAHugeNumberAsTheNearestInt)
{
    const std::string hostile = "泰坦'); DROP TABLE progress; --";
    {
        // The scope closes this store before rows are added from outside, and the next one has to
        // read them from the file.
        Store saved(path);
        saved.setInt("coins", 1);
        saved.setInt("coins", -7);
        saved.setBool("music", false);
        saved.setString(hostile, hostile);
        saved.setString("empty", {});
        saved.setString("digits", "12");
    }
    execute("INSERT INTO progress VALUES ('huge', 5000000000), ('deep', -5000000000), ('fraction', 7.9), "
            "('negative fraction', -0.5), ('huge fraction', 1.5e10), ('nothing', NULL), ('spaced digits', ' 50 '), "
            "('signed digits', '+3'), ('huge digits', '-5000000000'), ('fraction digits', '7.9'), "
            "('words', 'lots'), ('digits and words', '12 coins'), ('no digits', ''), ('infinite', 'inf'), "
            "('minus infinity', '-Infinity'), ('not a number', 'nan')");

    Store saved(path);
    EXPECT_EQ(saved.getInt("coins"), -7);
    EXPECT_FALSE(saved.getBool("music", true));
    EXPECT_EQ(saved.getString(hostile), hostile);
    EXPECT_EQ(saved.getString("empty", "fallback"), "");
    // A number is not turned into text, nor is -7 taken for true below.
    EXPECT_EQ(saved.getString("coins", "fallback"), "fallback");
    EXPECT_FALSE(saved.getBool("coins", false));
    for (const char* key : {"absent", "nothing", "words", "digits and words", "no digits", "infinite", "minus infinity",
                            "not a number"}) {
        EXPECT_EQ(saved.getInt(key, 42), 42) << key;
    }
    // Text that holds a number and nothing else, as tools that store every value as text write it.
    EXPECT_EQ(saved.getInt("digits", 42), 12);
    EXPECT_EQ(saved.getInt("spaced digits"), 50);
    EXPECT_EQ(saved.getInt("signed digits"), 3);
    EXPECT_EQ(saved.getInt("huge digits"), INT_MIN);
    EXPECT_EQ(saved.getInt("fraction digits"), 7);
    EXPECT_EQ(saved.getInt("fraction", 42), 7) << "towards zero, as an edited file may hold it";
    EXPECT_EQ(saved.getInt("negative fraction", 42), 0);

    // A number beyond int's range reads as the nearest int, which does not overwrite it; any other int does.
    EXPECT_EQ(saved.getInt("huge"), INT_MAX);
    EXPECT_EQ(saved.getInt("deep"), INT_MIN);
    // Saving the clamped value back counts as success but leaves the larger number in the file, as
    // the raw reads below show. Otherwise merely loading and saving would lose it.
    EXPECT_TRUE(saved.setInt("huge", INT_MAX));
    EXPECT_TRUE(saved.setInt("deep", INT_MIN));
    EXPECT_EQ(saved.getInt("huge fraction"), INT_MAX);
    EXPECT_TRUE(saved.setInt("huge fraction", INT_MAX));
    Database file(path, Database::Access::ReadWrite);
    EXPECT_EQ(file.read("huge"), Database::Value(std::int64_t{5000000000}));
    EXPECT_EQ(file.read("deep"), Database::Value(std::int64_t{-5000000000}));
    EXPECT_EQ(file.read("huge fraction"), Database::Value(1.5e10)) << "not written over";
    EXPECT_TRUE(saved.setInt("huge fraction", 12));
    // A fresh Store shows that 12 reached the file.
    EXPECT_EQ(Store(path).getInt("huge fraction"), 12);
    EXPECT_TRUE(saved.setInt("huge", INT_MAX - 1));
    EXPECT_EQ(Store(path).getInt("huge"), INT_MAX - 1);
}

TEST_F(StoreTest, AWriteThatHasReturnedSurvivesAKill)
{
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = inChild([&] {
            Store saved(path);
            int count = saved.getInt("count");
            // A count goes into the pipe only after setInt has returned, so what the parent reads
            // was promised to be saved.
            while (saved.setInt("count", ++count) && write(channel[1], &count, sizeof count) > 0) {
            }
            return false;
        });
        // Without this the parent would hold a writing end itself, and its reads would never come
        // to an end after the child's death.
        close(channel[1]);
        int acknowledged = 0;
        for (int writes = 0; read(channel[0], &acknowledged, sizeof acknowledged) > 0; ++writes) {
            // The kill comes later in each round, from the first count up to the 1331st. Reading
            // goes on afterwards, so acknowledged ends as the last count the child reported.
            if (writes == round * 70) {
                kill(child, SIGKILL);
            }
        }
        close(channel[0]);
        ASSERT_TRUE(WIFSIGNALED(statusOf(child)));
        // The child may have died after saving a count but before reporting it, hence the one
        // above.
        ASSERT_THAT(Store(path).getInt("count"), testing::AnyOf(acknowledged, acknowledged + 1));
    }
}

TEST_F(StoreTest, TwoCopiesThatStartAndWriteTogetherLoseNothing)
{
    constexpr int kWrites = 300;
    const auto writer = [&](const char* key) {
        return inChild([&] {
            Store saved(path);
            int count = 1;
            while (count <= kWrites && saved.setInt(key, count)) {
                ++count;
            }
            return count > kWrites;
        });
    };
    // Both children are started before the loop body waits for the first, so they also compete to
    // create the store.
    for (const pid_t child : {writer("first"), writer("second")}) {
        EXPECT_EQ(statusOf(child), 0);
    }
    const Store saved(path);
    EXPECT_EQ(saved.getInt("first"), kWrites);
    EXPECT_EQ(saved.getInt("second"), kWrites);
}

TEST_F(StoreTest, OneProcessAtATimeHoldsTheLockAndItGoesWithThatProcess)
{
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        const StoreLock lock(path);
        const char heldElsewhere = lock.heldElsewhere() ? 1 : 0;
        if (write(channel[1], &heldElsewhere, 1) == 1) {
            // Holds the lock until the kill, so it is the end of the process and no destructor
            // that gives it up.
            pause();
        }
        _exit(1);
    }
    close(channel[1]);
    char childHeldElsewhere = 1;
    // Blocks until the child has tried the lock, which puts the parent's own attempt after it.
    ASSERT_EQ(read(channel[0], &childHeldElsewhere, 1), 1);
    close(channel[0]);
    EXPECT_FALSE(childHeldElsewhere);
    EXPECT_TRUE(StoreLock(path).heldElsewhere());

    kill(child, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(statusOf(child)));
    EXPECT_FALSE(StoreLock(path).heldElsewhere());
    EXPECT_FALSE(std::filesystem::exists(path)) << "the lock makes no store";
}

TEST_F(StoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn)
{
    const std::string file = folder.path("progress.db");
    Store(file).setInt("coins", 5);
    std::string torn = contentOf("progress.db");
    // Overwrites 64 bytes in place; the first 4096, with SQLite's file header, stay as they were,
    // so the file still looks like a database at its start.
    torn.replace(4096, 64, 64, '\x7f');
    const std::string foreign = "this has never been a database, but somebody may want it back";

    for (const std::string& damaged : {torn, foreign}) {
        folder.write("progress.db", damaged);
        Store saved(file);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress.db.damaged")));
        EXPECT_EQ(saved.getInt("coins"), 0);
        EXPECT_TRUE(saved.setInt("coins", 1));
    }
    EXPECT_EQ(contentOf("progress.db.damaged"), torn);
    // The second file gets a number, since the plain name is taken and the first copy must not be
    // lost.
    EXPECT_EQ(contentOf("progress.db.damaged-2"), foreign);
}

TEST_F(StoreTest, AStoreDeeperThanSqliteTakesIsKeptSharedAndSetAsideLikeAnyOther)
{
    std::string deep = folder.path("deep");
    // Ends with 1000 to 1045 characters, while each folder name stays short enough for the file
    // system.
    while (deep.size() < 1000) {
        deep += "/a folder with a long name, and then some more";
    }
    const std::string file = deep + "/progress.db";
    {
        Store first(file);
        const Store second(file);
        EXPECT_TRUE(first.setInt("coins", 5));
        EXPECT_EQ(second.getInt("coins"), 5) << "two copies share the journal";
    }
    EXPECT_EQ(Store(file).getInt("coins"), 5);

    std::ofstream(file, std::ios::trunc) << "this has never been a database";
    const Store damaged(file);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress.db.damaged")));
    EXPECT_TRUE(damaged.savesProgress());
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndMadeUpForWhenThereIsRoom)
{
    Store saved(path);
    bool claimedSuccess = true;
    {
        const FullDisk full;
        // If the first write fails, the second is tried as well, so two failures must yield the
        // single warning below.
        claimedSuccess = saved.setInt("coins", 5) || saved.setInt("stars", 2);
    }
    EXPECT_FALSE(claimedSuccess);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(saved.getInt("coins"), 5);
    // The value lives on in memory only; the next write that succeeds, of another key, takes it
    // along.
    EXPECT_EQ(Store(path).getInt("coins"), 0);

    EXPECT_TRUE(saved.setInt("level", 3));
    EXPECT_EQ(Store(path).getInt("coins"), 5);
}

TEST_F(StoreTest, ChangesSavedTogetherAreKeptWholeOrNotAtAllWhereverTheDiskStops)
{
    Store(path).setInt("coins", 1);
    support::FailingDisk disk;
    // Lets the disk fail after 0, 1, 2 and more writes until a round gets through untouched. A cut
    // round must leave coins at 1, which is also the starting point of the next.
    for (int writes = 0;; ++writes) {
        Store saved(path);
        // Set after the store is open, so only the writes of the change itself are counted.
        disk.failAfter(writes);
        const bool answered = saved.together([&] {
            EXPECT_TRUE(saved.setInt("coins", 500));
            // The inner group is part of the outer one: a cut must undo its day together with the
            // coins.
            saved.together([&] { saved.setString("day", "20260110"); });
            EXPECT_EQ(saved.getInt("coins"), 500) << "read back at once";
        });
        const bool cut = disk.hasFailed();
        disk.heal();
        const Store next(path);
        EXPECT_EQ(answered, !cut) << writes;
        if (!cut) {
            EXPECT_EQ(next.getInt("coins"), 500);
            EXPECT_EQ(next.getString("day"), "20260110");
            // At least one round must have been cut, or the failures were never put to the test.
            EXPECT_GT(writes, 0);
            return;
        }
        EXPECT_EQ(next.getInt("coins"), 1) << writes;
        EXPECT_EQ(next.getString("day"), "") << writes;
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cannot save")));
    }
}

TEST_F(StoreTest, ProgressCanStillBeReadFromADiskThatIsFullAtTheStart)
{
    Store(path).setInt("coins", 5);
    // Optional, so that the limit can end while the store opened under it is still alive.
    std::optional<FullDisk> full(std::in_place);
    Store saved(path);
    const int coins = saved.getInt("coins");
    const bool claimedSuccess = saved.setInt("coins", 6);
    full.reset();

    EXPECT_EQ(coins, 5);
    EXPECT_FALSE(claimedSuccess);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress will not be saved")));
    // A disk without room must not be mistaken for a damaged file and the good one set aside.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

} // namespace
