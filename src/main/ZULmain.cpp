#include "main/ZULmain.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <typeinfo>

#include "helia/Backtrace.h"
#include "helia/Debug.h"
#include "kestra/GUI.h"
#include "plenar/Plenar.h"
#include "helia/NotifierJSONHandler.h"
#include "app/GUIHandOff.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/Model.h"
#include "app/Options.h"
#include "app/Thread.h"
#include "app/ZUL.h"
#include "app/startGUI.h"
#include "commands/DiagnosticsCommand.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"
#include "plot/GUILayout.h"
#include "results/GeomRepresentable.h"
#include "results/JSONTable.h"
#include "rpc/JSONTableHandler.h"
#include "rpc/ListenAddress.h"
#include "rpc/ZULrpcServer.h"
#include "settings/NotifierInserterControl.h"
#include "helia/ExceptionText.h"
#include "app/AppChannels.h"

namespace {

void init(int argc, char** argv) {
  init_backtrace(argc, argv);
  Debug::init(argc, argv, true);
}

void reportException(std::string const& programName, std::exception const& e) {
  ErrorLines::uncountedError(programName + ": " + describe(e) + '\n');
}

void reportException(std::string const& programName, std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (std::exception const& e) {
    reportException(programName, e);
  } catch (...) {
    ErrorLines::uncountedError(programName + ": unknown exception\n");
  }
}

// The GUI with the RPC server beside it. The server runs on its own thread;
// a failure there (a taken port) is reported on the GUI thread and the GUI
// goes on, and the run's status becomes 1. When the loop ends, in whatever
// way, work still queued for the GUI thread is cancelled (its requests are
// answered) before the server is shut down and its thread joined.
void runRPC(std::string const& programName, std::string const& address, bool& serverFailed) {
  ZULrpcServer server(address);
  GUIHandOff::open();
  Thread<ZULrpcServer> serverThread(server, [programName, &serverFailed](std::exception_ptr failure) {
    bool const posted = GUIHandOff::post(
        [programName, failure, &serverFailed] {
          serverFailed = true;
          reportException(programName, failure);
        },
        {});
    if (!posted) reportException(programName, failure);
  });
  struct Shutdown {
    Thread<ZULrpcServer>& thread;
    ~Shutdown() {
      GUIHandOff::close();
      if (thread.running()) thread.stop();
    }
  } const shutdown{serverThread};
  serverThread.start();
  GUILoop::start();
}

}  // namespace

int ZULmain(int argc, char** argv) {
  std::string const programName =
      argc > 0 && argv[0] != nullptr ? std::filesystem::path(argv[0]).filename().string() : "zul";
  init(argc, argv);

  CLI::App app{"", ""};
  std::string inputName;
  std::string outputName;
  Protocol protocol = Protocol::Graphics;
  bool readAll = false;
  std::string listen;
  plenar::GUI::windowBehavior(plenar::GUI::Fixed);
  options(programName, app, inputName, outputName, protocol, readAll);
  listenOption(app, listen);

  try {
    app.parse(argc, argv);
  } catch (CLI::ParseError const& e) {
    return app.exit(e, std::cout, std::cerr);
  }

  if (app.get_option("--print-config")->count() > 0) {
    std::cout << app.config_to_str(true, true);
    return 0;
  }

  if (protocol == Protocol::Batch && inputName.empty())
    std::cerr << "To run in batch mode, please specify an input file.\n\n";
  if (readAll && inputName.empty())
    std::cerr << "To read all debug names before starting,\nplease specify an input file.\n\n";

  int status = 0;
  // Whatever fails while the run is built is reported the same way as a
  // failure of the run; the objects built so far are destroyed first, so the
  // standard streams are given back.
  try {
    // A batch run shows no window, needs no display and builds no pictures
    // for the windows, and no service answers from the JSON table; the
    // interactive runs cannot start without a display.
    if (protocol == Protocol::Batch) {
      plenar::GUI::forgoDisplay();
      GeomRepresentable::picturesUnseen(true);
      JSONTable::textsWhenRead(true);
    } else {
      plenar::GUI::requireDisplay();
    }
    plenar::initPlenar(programName.c_str());
    // The places of the plot windows, from the toolkit's defaults, before the
    // application object builds the windows.
    GUILayout::init();

    IOControl io;
    ZUL zul(setupModel(), io);

    zul.commandFactory.enroll<QuitCommand>("Quit", GUILoop::stop);
    zul.commandFactory.enroll<DiagnosticsCommand>("Diagnostics...");
    zul.setupCommands();
    Parser::setup(zul.commandStore, io.inputMode.value_, io.ignoreInputPanels.value_);
    io.fileHandler.label_ = zul.modelTitle;
    if (!openFiles(io, inputName, outputName, readAll)) return 1;

    if (Debug::debugging(AppChannels::consLaw)) std::cerr << zul.consLaw << std::endl;
    if (Debug::debugging(AppChannels::setupCommands)) zul.commandFactory.print(std::cerr);

    try {
      switch (protocol) {
        case Protocol::Batch:
          Parser::parse_line("Read Ignoring Pauses", true, true);
          break;
        case Protocol::Graphics:
          NotifierInserterControl::resume();
          startGUI(zul, io);
          GUILoop::start();
          break;
        case Protocol::RPC: {
          NotifierInserterControl::resume();
          startGUI(zul, io);
          NotifierJSONHandler::handler_ = JSONTableHandler;
          bool serverFailed = false;
          runRPC(programName, listenAddress(programName, listen), serverFailed);
          if (serverFailed) status = 1;
          break;
        }
        default:
          break;
      }
    } catch (std::exception const& e) {
      reportException(programName, e);
      status = 1;
    }
    // A journal that could not be written is reported once, as a failed line.
    std::cout.flush();
    Parser::checkOutput();
    // A command line that failed was reported when it ran and the run went
    // on; the run as a whole has failed.
    if (Parser::failedLines() != 0) status = 1;
  } catch (std::exception const& e) {
    reportException(programName, e);
    status = 1;
  }
  return status;
}
