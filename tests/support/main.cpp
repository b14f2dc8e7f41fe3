/*
 * Starts GoogleMock, prints log entries from warnings upwards, and runs the tests.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Log::PrintFrom(engine::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
