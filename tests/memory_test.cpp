// The check that refuses a table the machine cannot give, against the figures it reads. Each run
// starts a program in a private user and mount namespace where /proc/meminfo, /proc/self/cgroup,
// /proc/self/mountinfo and /sys/fs/cgroup are files the case wrote: cgroup v1 and v2 layouts,
// limits on ancestors, page cache, huge, garbage and missing figures, escaped paths, long lines
// and files, files that never end, and one free descriptor. A layout that leaves some room is run
// twice: one step below what the table needs, where the whole refusal line with both figures is
// compared, and at what it needs, where the program answers.
// What a table needs: its bytes, its page tables (1/512 of it) and 4 MiB for the rest of the
// process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_table.h"
#include "program_table.h"

namespace {

using u64 = unsigned long long;
constexpr u64 kMiB = 1ULL << 20;
constexpr u64 kProcess = 4 * kMiB;
// This is 2^63 - 4096, the largest multiple of a 4 KiB page below 2^63.
constexpr u64 kV1Unlimited = 9223372036854771712ULL;  // what cgroup v1 shows for no limit

// For a table of 512 MiB this gives 512 + 1 + 4 = 517 MiB. The division rounds down, and check_row
// subtracts the same two terms again to get the figure in the refusal, so both places must change
// together.
u64 need(u64 bytes) { return bytes + bytes / 512 + kProcess; }

struct Program {
    std::string name;
    std::string bin;
    std::string what;  // the table's name in the refusal
    std::string in;    // an instance with a small table
    std::string out;
    u64 bytes;           // its table
    std::string big_in;  // an instance with a table of hundreds of MB
    u64 big_bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// From the table of programs (tests/program_table.py): every program with a table sized by the
// input.
const std::vector<Program>& programs() {
    // Built at the first call, so kRegistered can use it before main. The vector never changes
    // afterwards, and the registered tests keep references to its elements.
    static const std::vector<Program> all = [] {
        std::vector<Program> programs;
        for (const table::Program& p : table::programs()) {
            if (!p.memory) continue;
            const table::Memory& m = *p.memory;
            programs.push_back(
                {p.name, p.bin, m.what, m.in, m.out, m.bytes, m.big_in, m.big_bytes});
        }
        return programs;
    }();
    return all;
}

// The memory check is the block `table`: a program that declares it has its row here.
TEST(MemoryTable, NamesEveryProgramWithTheTableBlock) {
    std::vector<std::string> names;
    for (const Program& p : programs()) names.push_back(p.name);
    // The two lists are compared as wholes, so a different order or a duplicate fails as well as a
    // name too few.
    EXPECT_EQ(names, table::kTableBlock) << "a program declaring the block table needs a memory "
                                            "row in its problem.toml";
}

// Special contents: the file is bound to a device or a FIFO instead of one the case wrote.
const std::string kZero = "<dev/zero>";
// Only meminfo can be a FIFO: run_on makes it under the usual file name, so enter_host binds it
// like a written file.
const std::string kFifo = "<fifo>";
// Bound over mountinfo, the null device reads as an empty file, which stands for a host without
// mount lines.
const std::string kDevice = "<dev/null>";

// The strings are the whole contents of the files, line feeds included. v2_host and v1_host fill
// the members by position, so their order matters.
struct Host {
    std::string meminfo;
    std::string cgroup = "0::/\n";
    std::string mountinfo;
    std::map<std::string, std::string> files;  // under /sys/fs/cgroup
    // The program's limit of open descriptors, only 0, 1 and 2 open at its start; 0 keeps ours.
    rlim_t open_files = 0;
};

// Mounts that have nothing to do with cgroups. The hosts put their cgroup lines after these, and
// one case cuts this prefix off again by its length.
const std::string kMounts =
    "22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n";

std::string meminfo(u64 available_kb, u64 swap_kb, bool swap_line = true) {
    std::ostringstream s;
    s << "MemTotal:       32768000 kB\nMemFree:         1024000 kB\nMemAvailable:   "
      << available_kb
      << " kB\nBuffers:           10240 kB\nCached:          2048000 kB\nSwapCached:            0 "
         "kB\n"
      << "SwapTotal:      " << swap_kb << " kB\n";
    // Without this line SwapTotal still stands in the file, so the two cannot be mistaken for each
    // other unnoticed.
    if (swap_line) s << "SwapFree:       " << swap_kb << " kB\n";
    s << "HugePages_Total:       0\nHugepagesize:       2048 kB\n";
    return s.str();
}

// An empty directory must not leave a leading slash: run_on joins the result with the path
// operator, where an absolute right side would replace the temporary directory.
std::string at(const std::string& dir, const std::string& file) {
    return dir.empty() ? file : dir + "/" + file;
}

// A cgroup v2 level: memory.max (absent when empty), memory.current (absent when "") and
// memory.stat with `cache` inactive file bytes (and as much active file cache, not reclaimable).
void v2(Host& h, const std::string& dir, const std::string& max, const std::string& current,
        u64 cache) {
    // An empty string leaves the file out, while the word "max" writes a file that says there is
    // no limit.
    if (!max.empty()) h.files[at(dir, "memory.max")] = max + "\n";
    if (!current.empty()) h.files[at(dir, "memory.current")] = current + "\n";
    // The file total is twice the reclaimable part and the active half is as large as the inactive
    // one, so subtracting the total or both halves gives a wrong room.
    h.files[at(dir, "memory.stat")] =
        "anon 104857600\nfile " + std::to_string(2 * cache) +
        "\nkernel 4096000\nactive_anon 0\ninactive_anon 104857600\nactive_file " +
        std::to_string(cache) + "\ninactive_file " + std::to_string(cache) + "\nunevictable 0\n";
}

Host v2_host(const std::string& path, const std::string& point = "/sys/fs/cgroup") {
    // 64 * kMiB is read as KiB, which makes 64 GiB available: meminfo stays out of the way unless
    // a case replaces it.
    Host h{meminfo(64 * kMiB, 0),
           "0::" + path + "\n",
           kMounts + "30 24 0:26 / " + point +
               " rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 rw,nsdelegate\n",
           {}};
    // The root gets a memory.stat but no memory.max, so a walk up to the root meets a level with
    // cache figures and nothing to limit.
    h.files["memory.stat"] =
        "anon 5000000000\nfile 9000000000\ninactive_file 8000000000\n";  // the root: no limit
    return h;
}

// A cgroup v1 level of the memory controller: its own and the hierarchical inactive file cache.
void v1(Host& h, const std::string& dir, u64 limit, u64 usage, u64 own_cache, u64 total_cache,
        u64 hierarchical = kV1Unlimited) {
    h.files[at(dir, "memory.limit_in_bytes")] = std::to_string(limit) + "\n";
    h.files[at(dir, "memory.usage_in_bytes")] = std::to_string(usage) + "\n";
    // The own and the total figures are separate arguments so that a case can tell them apart. The
    // hierarchical limit is independent of memory.limit_in_bytes and says "unlimited" unless the
    // case gives it.
    h.files[at(dir, "memory.stat")] =
        "cache " + std::to_string(2 * total_cache) + "\nrss 104857600\ninactive_file " +
        std::to_string(own_cache) + "\nactive_file " + std::to_string(own_cache) +
        "\nhierarchical_memory_limit " + std::to_string(hierarchical) + "\ntotal_cache " +
        std::to_string(2 * total_cache) + "\ntotal_inactive_file " + std::to_string(total_cache) +
        "\ntotal_active_file " + std::to_string(total_cache) + "\n";
}

// Memory with the others in their own hierarchies, as systemd mounts them; the root level has no
// limit.
Host v1_host(const std::string& path, const std::string& controllers = "memory",
             const std::string& point = "/sys/fs/cgroup/memory", const std::string& root = "/") {
    // The path stands in the systemd line too, and other controllers have lines of their own, so
    // the memory line has to be chosen by its controller. `root` and `point` go into mountinfo as
    // they are, so the caller escapes them.
    Host h{meminfo(64 * kMiB, 0),
           "12:pids:/\n11:name=systemd:" + path + "\n4:" + controllers + ":" + path +
               "\n1:cpuset:/\n0::/\n",
           kMounts +
               "30 24 0:26 / /sys/fs/cgroup rw - tmpfs tmpfs rw,mode=755\n"
               "31 30 0:27 / /sys/fs/cgroup/systemd rw - cgroup cgroup rw,xattr,name=systemd\n"
               "32 30 0:28 / /sys/fs/cgroup/cpuset rw - cgroup cgroup rw,cpuset\n"
               "33 30 0:29 " +
               root + " " + point + " rw,nosuid shared:9 - cgroup cgroup rw," + controllers + "\n",
           {}};
    return h;
}

// Cgroup /a/b, whose parent leaves `room`, with its own memory.max and memory.current as given.
Host under_parent(u64 room, const std::string& max, const std::string& current) {
    Host h = v2_host("/a/b");
    // The 5 MiB in use are added to the limit, so limit less usage is `room` exactly. The child's
    // figures must not leave less than that, or the parent no longer decides.
    v2(h, "a", std::to_string(room + 5 * kMiB), std::to_string(5 * kMiB), 0);
    v2(h, "a/b", max, current, 0);
    return h;
}

using Layout = std::function<Host(u64 room)>;

// check_row calls `host` with several rooms, and with 0 where the room does not matter, so a
// layout must build its host for 0 too.
struct Row {
    const char* name;
    Layout host;          // a host whose figures leave `room` bytes
    bool limits = true;   // false: nothing limits, and the program answers
    bool in_kib = false;  // the room can be set only in whole KiB
};

// In most cases the usage is added to the limit, so the subtraction gives back `room` to the byte.
// Where several levels have figures, the others leave more than `room`, so taking the wrong one
// changes the outcome.
const std::vector<Row> kRows = {
    {"meminfo: available plus free swap, in KiB",
     [](u64 room) {
         Host h = v2_host("/");
         // For a room of 8 MiB this writes 5192 KiB available and 3000 KiB of swap, 8192 together.
         // The need is over 4096 KiB for any table, so the subtraction does not wrap in the rooms
         // that are run.
         h.meminfo = meminfo(room / 1024 - 3000, 3000);
         return h;
     },
     true, true},
    {"meminfo: free swap counts, not all of it",
     [](u64 room) {
         Host h = v2_host("/");
         // SwapTotal is 64 GiB: a program that added it would answer where the refusal is
         // expected.
         h.meminfo =
             "MemTotal:       32768000 kB\nMemAvailable:   " + std::to_string(room / 1024 - 3000) +
             " kB\nSwapTotal:      67108864 kB\nSwapFree:          3000 kB\n";
         return h;
     },
     true, true},
    {"meminfo: no SwapFree line counts as no swap",
     [](u64 room) {
         Host h = v2_host("/");
         h.meminfo = meminfo(room / 1024, 0, false);
         return h;
     },
     true, true},
    {"meminfo: MemAvailable of 2^54 KiB is no limit",
     [](u64) {
         Host h = v2_host("/");
         // 2^54 KiB are 2^64 bytes, one more than 64 bits hold; a plain multiplication by 1024
         // would wrap to 0 and refuse every table.
         h.meminfo = meminfo(1ULL << 54, 0);
         return h;
     },
     false},
    {"meminfo: available plus swap of 2^64 bytes is no limit",
     [](u64) {
         Host h = v2_host("/");
         // Each figure is 2^63 bytes and fits by itself; only their sum reaches 2^64 and would
         // wrap to 0.
         h.meminfo = meminfo(1ULL << 53, 1ULL << 53);
         return h;
     },
     false},
    {"meminfo: MemAvailable that is not a number is no limit",
     [](u64) {
         Host h = v2_host("/");
         // Reading just the leading digits would give 12 KiB and a refusal.
         h.meminfo = "MemTotal: 1000 kB\nMemAvailable: 12x45 kB\nSwapFree: 0 kB\n";
         return h;
     },
     false},
    {"meminfo: MemAvailable beyond 64 bits is no limit",
     [](u64) {
         Host h = v2_host("/");
         h.meminfo = "MemAvailable: 123456789012345678901234 kB\nSwapFree: 0 kB\n";
         return h;
     },
     false},
    {"meminfo: an endless file is not waited for",
     [](u64) {
         Host h = v2_host("/");
         // The zero device gives neither an end of file nor a line feed, so a reader needs a bound
         // on the bytes it takes.
         h.meminfo = kZero;
         return h;
     },
     false},
    {"meminfo: a FIFO without a writer is not waited for",
     [](u64) {
         Host h = v2_host("/");
         // A plain open for reading blocks on a FIFO until a writer comes, so the wait would begin
         // before any read.
         h.meminfo = kFifo;
         return h;
     },
     false},
    {"v2: the own cgroup's memory.max less its usage",
     [](u64 room) {
         Host h = v2_host("/user.slice/job");
         v2(h, "user.slice", "max", "900000000", 0);
         v2(h, "user.slice/job", std::to_string(room + 50 * kMiB), std::to_string(50 * kMiB), 0);
         return h;
     }},
    {"v2: an ancestor's limit, the least room on the path",
     [](u64 room) {
         Host h = v2_host("/ci/job/step");
         // The levels leave room + 100 MiB, room, and no limit, from the top down. The least is in
         // the middle, so neither the first nor the last level alone gives it.
         v2(h, "ci", std::to_string(room + 900 * kMiB), std::to_string(800 * kMiB),
            0);  // 100 MiB more
         v2(h, "ci/job", std::to_string(room + 300 * kMiB), std::to_string(300 * kMiB), 0);
         v2(h, "ci/job/step", "max", std::to_string(10 * kMiB), 0);
         return h;
     }},
    {"v2: inactive file cache is not counted as used",
     [](u64 room) {
         Host h = v2_host("/job");
         // The limit is room + 100 MiB, and 600 MiB in use less 500 MiB of cache leaves 100 MiB
         // used. The raw usage can be above the limit here, so the cache has to come off first.
         v2(h, "job", std::to_string(room + 600 * kMiB - 500 * kMiB), std::to_string(600 * kMiB),
            500 * kMiB);
         return h;
     }},
    {"v2: a memory.max that is not a number is no limit, the parent's counts",
     [](u64 room) { return under_parent(room, "lots", std::to_string(kMiB)); }},
    {"v2: a memory.max beyond 64 bits is no limit",
     [](u64 room) { return under_parent(room, "99999999999999999999", std::to_string(kMiB)); }},
    {"v2: a memory.max of 2^64 - 1 leaves room without wrapping",
     [](u64 room) { return under_parent(room, "18446744073709551615", "18446744073709551615"); }},
    {"v2: no memory.current, or a usage beyond 2^62, counts as no usage",
     [](u64 room) {
         Host h = v2_host("/a/b");
         v2(h, "a", std::to_string(room), "", 0);
         // The usage is 2^63. Taken as none, it leaves this level 1 MiB more than the parent,
         // which therefore decides.
         v2(h, "a/b", std::to_string(room + kMiB), "9223372036854775808", 0);
         return h;
     }},
    {"v2: the cgroup's own root in a container",
     [](u64 room) {
         Host h = v2_host("/");
         // The empty directory puts the files right at the mount point and replaces the
         // memory.stat that v2_host wrote there.
         v2(h, "", std::to_string(room + 7 * kMiB), std::to_string(7 * kMiB), 0);
         return h;
     }},
    {"v2: mounted at /sys/fs/cgroup/unified beside v1",
     [](u64 room) {
         Host h = v2_host("/job", "/sys/fs/cgroup/unified");
         // Drops the memory.stat at the top of /sys/fs/cgroup, since the v2 tree starts at unified
         // in this layout.
         h.files.clear();
         v2(h, "unified/job", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         return h;
     }},
    {"v2: without mountinfo, at /sys/fs/cgroup/unified",
     [](u64 room) {
         Host h = v2_host("/job");
         h.mountinfo = kDevice;
         h.files.clear();
         v2(h, "unified/job", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         return h;
     }},
    {"v2: a mount line without optional fields",
     [](u64 room) {
         Host h = v2_host("/job");
         // The optional fields, such as shared:4, come in any number up to the lone hyphen; with
         // none of them the fields after it move one place forward.
         h.mountinfo = kMounts + "30 24 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";
         v2(h, "job", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         return h;
     }},
    {"v2: last lines without a line feed",
     [](u64 room) {
         Host h = v2_host("/job");
         h.mountinfo.pop_back();
         // The empty limit keeps v2 from writing memory.max, which the next line writes without
         // its line feed.
         v2(h, "job", "", std::to_string(kMiB), 0);
         h.files["job/memory.max"] = std::to_string(room + kMiB);
         return h;
     }},
    {"mountinfo: a line over 4 KiB is passed over, the lines after it are read",
     [](u64 room) {
         Host h = v2_host("/job");
         // The long line comes first, so giving up on it would lose the cgroup mount and with it
         // the limit.
         h.mountinfo = "25 22 0:23 / /scratch rw - tmpfs tmpfs rw,size=" + std::string(5000, '9') +
                       "k\n" + h.mountinfo;
         v2(h, "job", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         return h;
     }},
    {"mountinfo: the cgroup line last in almost 1 MiB",
     [](u64 room) {
         Host h = v2_host("/job");
         std::string mounts = kMounts;
         const std::string cgroup_line = h.mountinfo.substr(kMounts.size());
         // A volume line is shorter than the 100 bytes kept in reserve, so the file ends just
         // under 1 MiB with the cgroup line whole.
         for (int i = 0; mounts.size() + cgroup_line.size() + 100 < kMiB; ++i)
             mounts += std::to_string(100 + i) + " 22 0:50 / /srv/volume" + std::to_string(i) +
                       " rw,relatime shared:90 - ext4 /dev/vdb rw\n";
         h.mountinfo = mounts + cgroup_line;
         v2(h, "job", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         return h;
     }},
    {"v2: a memory.max of 300000000x is not a number, the parent's counts",
     [](u64 room) { return under_parent(room, "300000000x", "299000000"); }},
    {"v2: an inactive file cache beyond 2^62 counts as none",
     [](u64 room) {
         Host h = v2_host("/job");
         // Subtracting 2^62 + 1 from a usage of 8 MiB would wrap below zero. Twice the figure,
         // which v2 also writes, still fits in 64 bits.
         v2(h, "job", std::to_string(room + 8 * kMiB), std::to_string(8 * kMiB), (1ULL << 62) + 1);
         return h;
     }},
    {"v2: one free descriptor is enough",
     [](u64 room) {
         Host h = v2_host("/ci/job");
         // The limit is one above the highest descriptor allowed, so 4 leaves just number 3 beside
         // the standard three. Each file must be closed before the next is opened.
         h.open_files = 4;
         v2(h, "ci", std::to_string(room + kMiB), std::to_string(kMiB), 0);
         v2(h, "ci/job", "max", std::to_string(kMiB), 0);
         return h;
     }},
    {"v2: without mountinfo, at /sys/fs/cgroup",
     [](u64 room) {
         Host h = v2_host("/a/b");
         h.mountinfo = kDevice;
         // Only the parent gets files: the own cgroup /a/b has none, and the walk still has to
         // reach its parent.
         v2(h, "a", std::to_string(room + 3 * kMiB), std::to_string(3 * kMiB), 0);
         return h;
     }},
    {"v1: the own cgroup's limit less its usage",
     [](u64 room) {
         Host h = v1_host("/a");
         v1(h, "memory", kV1Unlimited, 9000000000, 0, 1000000000);
         v1(h, "memory/a", room + 20 * kMiB, 20 * kMiB, 0, 0);
         return h;
     }},
    {"v1: an ancestor's limit, the least room on the path",
     [](u64 room) {
         Host h = v1_host("/job/step");
         v1(h, "memory", kV1Unlimited, 9000000000, 0, 0);
         v1(h, "memory/job", room + 70 * kMiB, 70 * kMiB, 0, 0, room + 70 * kMiB);
         // Here the hierarchical limit less the own 30 MiB would leave room + 40 MiB. The parent's
         // own usage of 70 MiB gives the smaller figure.
         v1(h, "memory/job/step", kV1Unlimited, 30 * kMiB, 0, 0, room + 70 * kMiB);
         return h;
     }},
    {"v1: total_inactive_file, with the children's cache, is not counted as used",
     [](u64 room) {
         Host h = v1_host("/job");
         v1(h, "memory", kV1Unlimited, 9000000000, 0, 0);
         // The limit is room + 100 MiB and 400 - 300 MiB count as used. With the own 2 MiB of
         // cache instead, the result would be 298 MiB short.
         v1(h, "memory/job", room + 400 * kMiB - 300 * kMiB, 400 * kMiB, 2 * kMiB, 300 * kMiB);
         return h;
     }},
    {"v1: hierarchical_memory_limit where the ancestors are not visible",
     [](u64 room) {
         // The hierarchy root equals the cgroup's path, so the mount point is the cgroup itself
         // and its own limit says "unlimited". The limit from above shows only in memory.stat.
         Host h = v1_host("/docker/c1", "memory", "/sys/fs/cgroup/memory", "/docker/c1");
         v1(h, "memory", kV1Unlimited, 40 * kMiB, 0, 0, room + 40 * kMiB);
         return h;
     }},
    {"v1: memory mounted with cpu",
     [](u64 room) {
         // Memory is last in the list of controllers, so the list has to be split at its commas,
         // not compared whole.
         Host h = v1_host("/a", "cpu,cpuacct,memory", "/sys/fs/cgroup/cpu,cpuacct,memory");
         v1(h, "cpu,cpuacct,memory", kV1Unlimited, 9000000000, 0, 0);
         v1(h, "cpu,cpuacct,memory/a", room + 9 * kMiB, 9 * kMiB, 0, 0, room + 9 * kMiB);
         return h;
     }},
    {"v1: a mount point with a space in its name",
     [](u64 room) {
         // The file gets a backslash and the octal digits 040, while the directory on disk is
         // named with a real space.
         Host h = v1_host("/a", "memory", "/sys/fs/cgroup/mem\\040ory");
         v1(h, "mem ory/a", room + 9 * kMiB, 9 * kMiB, 0, 0, room + 9 * kMiB);
         return h;
     }},
    {"v1: a hierarchy root with a backslash and a space, escaped",
     [](u64 room) {
         Host h =
             v1_host("/docker/a\\b c", "memory", "/sys/fs/cgroup/memory", "/docker/a\\134b\\040c");
         v1(h, "memory", room + 40 * kMiB, 40 * kMiB, 0, 0, room + 40 * kMiB);
         return h;
     }},
    {"v1: without mountinfo, at /sys/fs/cgroup/memory",
     [](u64 room) {
         Host h = v1_host("/a/b");
         h.mountinfo = kDevice;
         v1(h, "memory/a", room + 6 * kMiB, 6 * kMiB, 0, 0, room + 6 * kMiB);
         v1(h, "memory/a/b", kV1Unlimited, 2 * kMiB, 0, 0, room + 6 * kMiB);
         return h;
     }},
    {"the least of meminfo, v1 and v2",
     [](u64 room) {
         Host h = v1_host("/a");
         // Meminfo leaves 8 MiB more than `room`, v2 leaves 4 MiB more, and v1 leaves `room`
         // itself.
         h.meminfo = meminfo((room + 8 * kMiB) / 1024, 0);
         h.cgroup += "0::/b\n";
         h.mountinfo += "40 30 0:40 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n";
         v1(h, "memory/a", room + kMiB, kMiB, 0, 0, room + kMiB);
         v2(h, "unified/b", std::to_string(room + 4 * kMiB + 2 * kMiB), std::to_string(2 * kMiB),
            0);
         return h;
     }},
};

// Why this machine cannot run the cases, or "" when it can.
std::string namespace_trouble();

// Writes `text` to `path`.
void put(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// In the child: the set-up failed; status 125 and why on stderr.
[[noreturn]] void trouble(const std::string& what) {
    const std::string line = "memory_test: " + what + ": " + std::strerror(errno) + "\n";
    // Both ways end in _exit, which skips the exit handlers and stream buffers that the child has
    // copied from the test process.
    if (::write(2, line.data(), line.size()) < 0) _exit(125);
    _exit(125);
}

// In the child: enters a new user and mount namespace, binds the host's files and sets the limit
// of open descriptors.
void enter_host(const std::filesystem::path& dir, const Host& h, uid_t uid, gid_t gid) {
    // A process without privileges gains the right to mount only through the new user namespace,
    // so both are made in one call. The ids come as arguments because getuid no longer gives the
    // outside id until the map is written.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        trouble("cannot make a user and mount namespace");
    const auto write_file = [](const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY);
        // The kernel takes an id map in a single write, so a short write counts as a failure and
        // is not continued.
        const bool ok =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) ::close(fd);
        return ok;
    };
    // Without privileges the kernel refuses a gid_map until setgroups is denied, so this goes
    // first. Its result is not checked; where it was needed, the group map below fails and
    // reports.
    write_file("/proc/self/setgroups", "deny");
    // For user 1000 the line is "0 1000 1": one id, root inside and the same user outside.
    if (!write_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1"))
        trouble("cannot map the user");
    if (!write_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        trouble("cannot map the group");
    // Ends propagation for the whole tree, so the binds below stay inside this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        trouble("cannot make the mounts private");
    const auto bind = [&](const std::string& from, const char* onto) {
        if (::mount(from.c_str(), onto, nullptr, MS_BIND, nullptr) != 0)
            trouble(std::string("cannot bind over ") + onto);
    };
    const auto source = [&](const std::string& text, const char* name) {
        if (text == kZero) return std::string("/dev/zero");
        if (text == kDevice) return std::string("/dev/null");
        return (dir / name).string();
    };
    // /proc/self is resolved here to the child's own process directory. The exec that follows
    // keeps the process id, so the program finds these files at its own /proc/self.
    bind(source(h.meminfo, "meminfo"), "/proc/meminfo");
    bind(source(h.cgroup, "cgroup"), "/proc/self/cgroup");
    bind(source(h.mountinfo, "mountinfo"), "/proc/self/mountinfo");
    bind((dir / "fs").string(), "/sys/fs/cgroup");
    if (h.open_files != 0) {
        // The descriptors are marked to close at exec and not closed now, so they still work in
        // the child until then.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
            trouble("cannot close the descriptors at exec");
        const rlimit limit{h.open_files, h.open_files};
        // This comes last because nothing above number 3 can be opened afterwards, and the steps
        // before it open files. Soft and hard limits are the same, so the program cannot raise its
        // own.
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) trouble("cannot limit the open files");
    }
}

// Runs the program on `in` under the host's figures, with a time-out (a run that waits on a file
// never ends by itself).
Outcome run_on(const Host& h, const std::string& program, const std::string& in,
               double timeout_seconds = 20) {
    // mkdtemp writes the final name into this array, so it cannot be a string constant.
    char name[] = "/tmp/memory_test.XXXXXX";
    if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path dir = name;
    // Made even when the case has no files, since the bind over /sys/fs/cgroup needs a directory
    // as its source.
    std::filesystem::create_directories(dir / "fs");
    for (const auto& [path, text] : h.files) put(dir / "fs" / path, text);
    if (h.meminfo == kFifo) {
        ::mkfifo((dir / "meminfo").c_str(), 0600);
    } else if (h.meminfo != kZero) {
        put(dir / "meminfo", h.meminfo);
    }
    put(dir / "cgroup", h.cgroup);
    if (h.mountinfo != kDevice) put(dir / "mountinfo", h.mountinfo);
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    // `in_child` refers to locals of this function and runs in the child. The directory is removed
    // only after the run, as the binds have their sources in it.
    const Outcome r = run_program(
        program, in, {.timeout_seconds = timeout_seconds, .input = Input::file, .in_child = [&] {
                          enter_host(dir, h, uid, gid);
                      }});
    std::filesystem::remove_all(dir);
    return r;
}

std::string namespace_trouble() {
    // The probe runs once per process and its answer is kept. It goes through the same run_on as
    // the cases, so whatever stops them stops /bin/true first.
    static const std::string trouble = [] {
        const Outcome run = run_on(v2_host("/"), "/bin/true", "", 20);
        if (run.status == 0) return std::string();
        // The cut removes the line feed at the end of the message from the child.
        return run.err.empty() ? describe(run) : run.err.substr(0, run.err.size() - 1);
    }();
    return trouble;
}

std::string refusal(const Program& p, u64 bytes, u64 available) {
    return p.name + ": out of memory: " + p.what + " needs " + std::to_string(bytes) + " bytes, " +
           std::to_string(available) + " are available\n";
}

void check_row(const Program& p, const Row& row) {
    if (const std::string trouble = namespace_trouble(); !trouble.empty()) GTEST_SKIP() << trouble;
#ifdef SANITIZED_BUILD
    // The host is only built here, not run, to see whether the case limits descriptors. In the KiB
    // rows the figures for a room of 0 wrap, which is harmless since nothing reads them.
    if (row.host(0).open_files != 0)
        GTEST_SKIP() << "the sanitizers' run time opens descriptors of its own";
#endif
    if (!row.limits) {
        const Outcome run = run_on(row.host(0), p.bin, p.in);
        EXPECT_FALSE(run.timed_out) << "waited on a file";
        expect_answer(run, p.out, 0);
        return;
    }
    const u64 needed = need(p.bytes);
    const u64 step = row.in_kib ? 1024 : 1;
    // These are the nearest multiples of the step below the need and at or above it. A need of
    // 5000 in steps of 1024 gives 4096 and 5120, a need of 4096 gives 3072 and 4096; with step 1
    // they are the need less one and the need.
    const u64 below = (needed - 1) / step * step, enough = (needed + step - 1) / step * step;
    {
        SCOPED_TRACE("room " + std::to_string(below) + ", one step short of " +
                     std::to_string(needed));
        const Outcome run = run_on(row.host(below), p.bin, p.in);
        // The message gives what is left for the table after page tables and process. In steps of
        // one byte that is the table's size less 1.
        EXPECT_EQ(run.err, refusal(p, p.bytes, below - p.bytes / 512 - kProcess));
        EXPECT_EQ(run.status, 2) << describe(run);
        EXPECT_EQ(run.out, "");
    }
    {
        SCOPED_TRACE("room " + std::to_string(enough) + ", what the table needs");
        expect_answer(run_on(row.host(enough), p.bin, p.in), p.out, 0);
    }
}

// One test for every row and program, <row>/<program>, so that the program's label applies.
const bool kRegistered = [] {
    // This runs while the file's constants are set up, before main, as GoogleTest wants its tests
    // registered before the run. It must stay below kRows, since constants in one file are built
    // from top to bottom.
    for (const Row& row : kRows) {
        for (const Program& p : programs()) {
            const std::string test = "Cases/" + test_name(row.name) + "/" + p.name;
            testing::RegisterTest("Memory", test.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [&row, &p]() -> testing::Test* {
                                      // GoogleTest deletes the test object. The captured
                                      // references stay valid because kRows and the list in
                                      // programs() live until the process ends.
                                      return new RowTest([&row, &p] { check_row(p, row); });
                                  });
        }
    }
    return true;
}();

class Memory : public testing::TestWithParam<Program> {};

// A refused table is never touched: the run's peak is that of a run with a small table, give or
// take what the input itself takes (the records of dotpair_buckets), far below the table.
TEST_P(Memory, RefusedTableIsNotTouched) {
    if (const std::string trouble = namespace_trouble(); !trouble.empty()) GTEST_SKIP() << trouble;
    const Program& p = GetParam();
    Host h = v2_host("/");
    // 16 MiB in all: after 4 MiB for the process and the page tables, a small table of just under
    // 12 MiB still fits.
    h.meminfo = meminfo(16 * 1024, 0);
    const Outcome small = run_on(h, p.bin, p.in);
    expect_answer(small, p.out, 0);
    const Outcome big = run_on(h, p.bin, p.big_in, 120);
    // For a big table of 512 MiB the available figure is 16 - 1 - 4 = 11 MiB. The subtraction
    // needs a table of at most 6 GiB, where the page tables alone take the remaining 12 MiB.
    EXPECT_EQ(big.err, refusal(p, p.big_bytes, 16 * kMiB - p.big_bytes / 512 - kProcess));
    EXPECT_EQ(big.status, 2) << describe(big);
    // The difference can be negative, so it is raised to 0 before the cast to unsigned. A quarter
    // of the table is the margin: for 512 MiB the peak may grow by less than 384 MiB.
    EXPECT_LT(static_cast<u64>(std::max(0L, big.peak_kib - small.peak_kib)) * 1024,
              p.big_bytes / 4 * 3)
        << "peak " << big.peak_kib << " KiB, with a small table " << small.peak_kib << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Programs, Memory, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& p) { return p.param.name; });

}  // namespace
