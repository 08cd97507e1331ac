#pragma once
// The process's application object on the process-wide model, built and
// registered as the program builds it ("Quit" first, then the registration),
// for the tests that look at it in this process. What its construction wrote
// and published, and what its registration wrote with the factories'
// channel on, are kept for the tests of those two steps.
#include <iostream>
#include <memory>
#include <string>

#include "helia/Debug.h"
#include "JSONRecorder.h"
#include "ProcessRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/QuitCommand.h"

struct AppRun {
  AppRun() : watch_(std::make_unique<Watch>()), zul(setupModel(), io) {
    constructionOutput = watch_->out.str();
    constructionErrors = watch_->err.str();
    constructionPublished = watch_->published.entries().size();
    watch_.reset();
    Debug::add("Factory");
    {
      StreamCapture err(std::cerr);
      zul.commandFactory.enroll<QuitCommand>("Quit", GUILoop::stop);
      zul.setupCommands();
      registrationListing = err.str();
    }
    Debug::remove("Factory");
  }

private:
  // What the construction writes and publishes.
  struct Watch {
    StreamCapture out{std::cout};
    StreamCapture err{std::cerr};
    JSONRecorder published;
  };
  std::unique_ptr<Watch> watch_;

public:
  IOControl io;
  ZUL zul;
  std::string constructionOutput;
  std::string constructionErrors;
  std::size_t constructionPublished = 0;
  std::string registrationListing;
};

inline AppRun& appRun() { return inprocess::processWide<AppRun>(); }
