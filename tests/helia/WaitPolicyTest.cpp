// The launcher's re-execution with a passive OpenMP wait policy and a heap
// in huge pages: it happens once, only when the user has not chosen a
// policy, keeps the user's own C-library tunables, and leaves arguments,
// standard streams and exit status as they were.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "TestFiles.h"

namespace {

using runfiles::readFile;

struct ProbeRun {
  std::string out, err, log;
  int status = -1;
};

// Runs the probe under /bin/sh with the given environment prefix.
ProbeRun runProbe(std::string const& environment) {
  std::string const dir = testing::TempDir();
  std::string const tag = std::to_string(::getpid());
  std::string const log = dir + "/probe_log_" + tag, out = dir + "/probe_out_" + tag,
                    err = dir + "/probe_err_" + tag, in = dir + "/probe_in_" + tag;
  std::remove(log.c_str());
  std::ofstream(in) << "first line\nsecond\n";
  std::string const command = "env -u OMP_WAIT_POLICY -u ZUL_WAIT_POLICY_REEXEC -u GLIBC_TUNABLES PROBE_LOG='" + log + "' " +
                              environment + " '" ZUL_BINARY_DIR "/bin/wait_policy_probe' 'a b' '' c < '" + in +
                              "' > '" + out + "' 2> '" + err + "'";
  ProbeRun r;
  int const raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readFile(out);
  r.err = readFile(err);
  r.log = readFile(log);
  for (auto const* p : {&log, &out, &err, &in}) std::remove(p->c_str());
  return r;
}

std::string const sameArgs =
    "arg [" ZUL_BINARY_DIR "/bin/wait_policy_probe]\narg [a b]\narg []\narg [c]\nstdin [first line]\n";

TEST(WaitPolicy, UnsetPolicyReexecutesOnceWithPassive) {
  ProbeRun const r = runProbe("");
  EXPECT_EQ(r.log, "run\nrun\n");
  EXPECT_EQ(r.out, "policy passive\ntunables glibc.malloc.hugetlb=1\nguard unset\n" + sameArgs);
  EXPECT_EQ(r.err, "stderr works\n");
  EXPECT_EQ(r.status, 3);
}

TEST(WaitPolicy, PolicyOfTheUserIsKeptWithoutReexecution) {
  for (std::string const policy : {"active", "passive"}) {
    ProbeRun const r = runProbe("OMP_WAIT_POLICY=" + policy);
    EXPECT_EQ(r.log, "run\n") << policy;
    EXPECT_EQ(r.out, "policy " + policy + "\ntunables (unset)\nguard unset\n" + sameArgs) << policy;
    EXPECT_EQ(r.status, 3);
  }
}

TEST(WaitPolicy, GuardStopsASecondReexecution) {
  // As if the first execution had lost the policy on its way: the guard is
  // there, so the program runs on instead of executing itself again.
  ProbeRun const r = runProbe("ZUL_WAIT_POLICY_REEXEC=1");
  EXPECT_EQ(r.log, "run\n");
  EXPECT_EQ(r.out, "policy (unset)\ntunables (unset)\nguard unset\n" + sameArgs);
  EXPECT_EQ(r.status, 3);
}

TEST(WaitPolicy, TunablesOfTheUserAreKept) {
  struct Case {
    std::string given, expected;
  } const cases[] = {
      {"glibc.malloc.check=0", "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
      {"glibc.malloc.hugetlb=2:glibc.malloc.check=0", "glibc.malloc.hugetlb=2:glibc.malloc.check=0"},
  };
  for (Case const& c : cases) {
    ProbeRun const r = runProbe("GLIBC_TUNABLES=" + c.given);
    EXPECT_EQ(r.log, "run\nrun\n") << c.given;
    EXPECT_EQ(r.out, "policy passive\ntunables " + c.expected + "\nguard unset\n" + sameArgs) << c.given;
  }
}

}  // namespace
