#ifndef _VeltoTest_GL_HeaderFile
#define _VeltoTest_GL_HeaderFile

// Tests that draw need an X display (scripts/run-tests.sh starts a virtual
// one). Without it they must fail loudly rather than pass having drawn nothing.

#include <Aspect_DisplayConnection.hxx>
#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace VeltoTest {

//! True when an X display can be opened; otherwise \a theWhy says why.
inline bool DisplayReachable (std::string& theWhy)
{
    const char* aName = std::getenv ("DISPLAY");
    if (!aName || !*aName) {
        theWhy = "no X display: DISPLAY is not set (run the drawing tests through "
                 "scripts/run-tests.sh, or under xvfb-run)";
        return false;
    }
    // A virtual display busy with parallel tests refuses a connection now
    // and then (measured: about one in ten under load): a few tries.
    for (int anAttempt = 1; anAttempt <= 5; ++anAttempt) {
        try {
            Handle(Aspect_DisplayConnection) aConnection = new Aspect_DisplayConnection();
            if (aConnection->GetDisplayAspect() != nullptr) {
                return true;
            }
            theWhy = std::string ("cannot open the X display ") + aName;
        } catch (const Standard_Failure& theFailure) {
            theWhy = std::string ("cannot open the X display ") + aName + ": "
                   + theFailure.GetMessageString();
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (100 * anAttempt));
    }
    return false;
}

} // namespace VeltoTest

//! Ends the running test with a failure when no X display can be opened.
#define VELTO_REQUIRE_DISPLAY()                                  \
    do {                                                         \
        std::string aVeltoDisplayWhy;                            \
        if (!VeltoTest::DisplayReachable (aVeltoDisplayWhy)) {   \
            GTEST_FAIL() << aVeltoDisplayWhy;                    \
        }                                                        \
    } while (0)

#endif
