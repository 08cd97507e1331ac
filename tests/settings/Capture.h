#pragma once
// Kept for the tests that include it here: stream capture and the record of
// the JSON hook live in shared test support.
#include "JSONRecorder.h"
#include "StreamCapture.h"
