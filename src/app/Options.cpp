#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <omp.h>

#include <map>

#include "helia/FPE.h"
#include "doral/Graphics.h"
#include "kestra/GUI.h"
#include "helia/StringUtilities.h"
#include "settings/Version.h"

namespace {

// The main-loop protocols that the command line offers; the third value of
// the enumeration has no word.
std::map<std::string, Protocol> const& protocolWords() {
  static std::map<std::string, Protocol> const words{
      {"graphics", Protocol::Graphics}, {"batch", Protocol::Batch}, {"rpc", Protocol::RPC}};
  return words;
}

}  // namespace

void options(std::string programName, CLI::App& app, std::string& inputName, std::string& outputName,
             Protocol& protocol, bool& readAll) {
  app.description("ZUL: a workbench for Riemann problems of systems of two conservation laws");

  app.set_config("--config", getEnv("HOME") + "/.config/ZUL", "Read a configuration file.", false);

  app.add_flag(std::string("--print-config"))->description("Print the configuration file.")->configurable(false);

  app.add_option_function<std::string>(
         "-n,--name",
         [&inputName, &outputName](std::string const& text) {
           inputName = "in/" + text;
           outputName = "out/" + text;
         },
         "Use in/TEXT as input filename.\nUse out/TEXT as output filename.")
      ->type_name("TEXT");
  app.add_option("-i,--in", inputName, "Use TEXT as input filename.")->type_name("TEXT");
  app.add_option("-o,--out", outputName, "Use TEXT as output filename.")->type_name("TEXT");

  std::vector<std::string> words;
  for (auto const& entry : protocolWords()) words.push_back(entry.first);
  app.add_option_function<std::string>(
         "-p,--protocol",
         [&protocol](std::string const& word) { protocol = protocolWords().at(word); },
         "Run using the main loop protocol TEXT:\n\tgraphics [default]\n\tbatch\n\trpc")
      ->type_name("TEXT")
      ->default_str("graphics")
      ->check(CLI::IsMember(words));

  app.add_flag_callback("-r,--read-all", [&readAll] { readAll = true; },
                        "Read all debug names from input before starting.");
  app.add_flag_callback("-c,--catch", [] { trapfpe(); }, "Catch floating point exceptions.");
  app.add_option_function<int>("--n_threads", [](int n) { omp_set_num_threads(n); },
                               "Limit OpenMP to INT threads.")
      ->type_name("INT")
      ->ignore_underscore()
      ->check(CLI::PositiveNumber);

  plenar::Graphics::options(app);
  plenar::GUI::options(app);

  app.set_version_flag("-v,--version", programName + " " + versionString(), "Display version information.");
  app.set_help_flag("-h,--help", "Display this help message.");
}

std::string server_address(std::string const& programName) {
  if (programName == "dodu") return "127.0.0.1:50052";
  if (programName == "tamsin") return "127.0.0.1:50053";
  return "127.0.0.1:50051";
}
