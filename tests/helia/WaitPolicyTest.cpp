// The wait policy and heap that libheliastart sets up before the OpenMP
// runtime starts (WaitPolicy), seen by a program linked as the launcher is:
// without a policy of the user the runtime's idle threads sleep at once, a
// policy of the user and the user's C-library tunables are kept, and the
// program runs once with its arguments, standard streams and exit status.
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

// Runs the probe under /bin/sh with the given environment prefix; the
// OpenMP runtime prints its settings on standard error.
ProbeRun runProbe(std::string const& environment) {
  std::string const dir = testing::TempDir();
  std::string const tag = std::to_string(::getpid());
  std::string const log = dir + "/probe_log_" + tag, out = dir + "/probe_out_" + tag,
                    err = dir + "/probe_err_" + tag, in = dir + "/probe_in_" + tag;
  std::remove(log.c_str());
  std::ofstream(in) << "first line\nsecond\n";
  std::string const command = "env -u OMP_WAIT_POLICY -u GOMP_SPINCOUNT -u GLIBC_TUNABLES OMP_DISPLAY_ENV=verbose PROBE_LOG='" +
                              log + "' " + environment + " '" ZUL_BINARY_DIR "/bin/wait_policy_probe' 'a b' '' c < '" +
                              in + "' > '" + out + "' 2> '" + err + "'";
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

// Whether the runtime reports the setting in its settings print.
bool runtimeSays(ProbeRun const& r, std::string const& setting) {
  return r.err.find("  " + setting + "\n") != std::string::npos;
}

// Whether the kernel gives transparent huge pages only to mappings advised
// for them: then the heap is advised unless the user chose otherwise.
bool hugePagesOnRequest() {
  std::string const setting = readFile("/sys/kernel/mm/transparent_hugepage/enabled");
  return setting.find("[madvise]") != std::string::npos;
}

// The heap line the probe prints when the user made no choice. Under
// AddressSanitizer, malloc is the sanitizer's allocator, which takes its
// memory from mappings of its own: the C library's heap never grows, so the
// start library finds no heap to advise and leaves it plain.
std::string defaultHeap() {
#if defined(__SANITIZE_ADDRESS__)
  return "plain";
#else
  return hugePagesOnRequest() ? "huge pages" : "plain";
#endif
}

TEST(WaitPolicy, UnsetPolicyMakesTheRuntimeWaitPassivelyInOneExecution) {
  ProbeRun const r = runProbe("");
  EXPECT_EQ(r.log, "run\n");
  EXPECT_EQ(r.out, "policy passive\ntunables (unset)\nheap " + defaultHeap() + "\n" + sameArgs);
  // The runtime's own settings: passive, so no spinning at all (its default
  // without the variable spins 300000 times).
  EXPECT_TRUE(runtimeSays(r, "OMP_WAIT_POLICY = 'PASSIVE'")) << r.err;
  EXPECT_TRUE(runtimeSays(r, "GOMP_SPINCOUNT = '0'")) << r.err;
  EXPECT_NE(r.err.find("stderr works, team 2\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 3);
}

TEST(WaitPolicy, PolicyOfTheUserIsKept) {
  struct Case {
    std::string policy, runtime, spin;
  } const cases[] = {
      {"active", "ACTIVE", "30000000000"},
      {"passive", "PASSIVE", "0"},
  };
  for (Case const& c : cases) {
    ProbeRun const r = runProbe("OMP_WAIT_POLICY=" + c.policy);
    EXPECT_EQ(r.log, "run\n") << c.policy;
    EXPECT_NE(r.out.find("policy " + c.policy + "\ntunables (unset)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(sameArgs), std::string::npos) << r.out;
    EXPECT_TRUE(runtimeSays(r, "OMP_WAIT_POLICY = '" + c.runtime + "'")) << r.err;
    EXPECT_TRUE(runtimeSays(r, "GOMP_SPINCOUNT = '" + c.spin + "'")) << r.err;
    EXPECT_EQ(r.status, 3);
  }
}

TEST(WaitPolicy, TunablesOfTheUserAreKept) {
  // The user's tunables reach the program unchanged; a choice of the heap's
  // huge pages among them is the C library's to carry out, so the heap is
  // left alone.
  struct Case {
    std::string given, heap;
  } const cases[] = {
      {"glibc.malloc.check=0", defaultHeap()},
      {"glibc.malloc.hugetlb=0", "plain"},
      {"glibc.malloc.hugetlb=0:glibc.malloc.check=0", "plain"},
  };
  for (Case const& c : cases) {
    ProbeRun const r = runProbe("GLIBC_TUNABLES=" + c.given);
    EXPECT_EQ(r.log, "run\n") << c.given;
    EXPECT_EQ(r.out, "policy passive\ntunables " + c.given + "\nheap " + c.heap + "\n" + sameArgs) << c.given;
    EXPECT_TRUE(runtimeSays(r, "GOMP_SPINCOUNT = '0'")) << r.err;
  }
}

}  // namespace
