/*
 * Checks that a guard object turns hardware faults into C++ exceptions while it lives and puts the
 * former signal handlers and floating-point traps back when it ends. Small helper functions raise
 * the faults, and further helpers read, install and save signal actions. Each test opens a guard
 * in a scope, faults or inspects the handlers inside it, and compares the state after the scope
 * closes. Signal actions and handlers belong to the whole process, so tests that install their own
 * markers must undo that before they finish.
 */
#include <Base_SEHOwner.hxx>

#include <Standard_DivideByZero.hxx>
#include <Standard_ProgramError.hxx>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>

namespace Base_SEHOwnerTestTools {

// The faulting operations live in functions of their own, without
// destructors or handlers, so that the exception thrown by the signal
// handler unwinds straight to the caller's handler.

__attribute__ ((noinline)) double DivideDouble (double theValue)
{
    // Volatile forces the zero to be read at run time; a constant divisor could be folded at
    // compile time and no fault would occur.
    volatile double aZero = 0.0;
    return theValue / aZero;
}

// The undefined-behaviour sanitizer would otherwise check the divisor first and report it, ahead
// of the processor's own fault.
__attribute__ ((noinline, no_sanitize_undefined)) int DivideInt (int theValue)
{
    volatile int aZero = 0;
    return theValue / aZero;
}

__attribute__ ((noinline, no_sanitize_undefined, no_sanitize_address)) void WriteNull()
{
    // The pointed-to int is volatile, so the store counts as a side effect and is not dropped as
    // dead code.
    volatile int* aNull = nullptr;
    *aNull = 1;
}

// The two markers do nothing when called; the tests only install them and compare their addresses.
void Marker (int) {}
void Marker2 (int) {}

// Passing a null new action makes sigaction a pure query. SA_SIGINFO tells which of the two
// handler members is valid, and since they may share storage, only that one may be read.
inline void* CurrentHandler (int theSignal)
{
    struct sigaction anAction;
    sigaction (theSignal, nullptr, &anAction);
    return (anAction.sa_flags & SA_SIGINFO) ? reinterpret_cast<void*> (anAction.sa_sigaction)
                                            : reinterpret_cast<void*> (anAction.sa_handler);
}

inline void Install (int theSignal, void (*theHandler) (int))
{
    struct sigaction anAction;
    // Zeroing leaves sa_flags at 0, so SA_SIGINFO is off and CurrentHandler later reads back
    // sa_handler, the member set here.
    std::memset (&anAction, 0, sizeof (anAction));
    anAction.sa_handler = theHandler;
    sigaction (theSignal, &anAction, nullptr);
}

//! Remembers and puts back the actions a test replaces.
class ActionsGuard
{
public:
    ActionsGuard()
    {
        for (int i = 0; i < 3; ++i) {
            sigaction (THE_SIGNALS[i], nullptr, &mySaved[i]);
        }
    }
    ~ActionsGuard()
    {
        for (int i = 0; i < 3; ++i) {
            sigaction (THE_SIGNALS[i], &mySaved[i], nullptr);
        }
    }

    // Index i here matches mySaved[i], so the constructor and destructor have to walk the signals
    // in the same order.
    static constexpr int THE_SIGNALS[3] = { SIGFPE, SIGSEGV, SIGILL };

private:
    struct sigaction mySaved[3];
};

//! The thread sanitizer defers signals to points of its own and cannot
//! follow a handler that throws: the tests that raise one do not run there.
constexpr bool IsUnderThreadSanitizer()
{
#if defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

} // namespace Base_SEHOwnerTestTools

TEST (Base_SEHOwnerTest, FloatingPointTraps)
{
    if (Base_SEHOwnerTestTools::IsUnderThreadSanitizer()) {
        GTEST_SKIP() << "the thread sanitizer cannot follow a signal handler that throws";
    }
    // fegetexcept is a glibc extension that returns the mask of exceptions that trap at present,
    // not the sticky status flags.
    const int aTrapsBefore = fegetexcept();
    {
        velto::Base_SEHOwner aGuard (true);
        // The second pass succeeds only if leaving the handler by an exception has left SIGFPE
        // unblocked and the division trap enabled.
        for (int i = 0; i < 2; ++i) { // two faults in a row both arrive
            try {
                Base_SEHOwnerTestTools::DivideDouble (1.0);
                FAIL() << "no exception";
            } catch (const Standard_DivideByZero& anEx) {
                EXPECT_STREQ (anEx.GetMessageString(), "FPE_FLTDIV");
            }
        }
    }
    EXPECT_EQ (fegetexcept(), aTrapsBefore);
    // With the trap off again, 1.0 / 0.0 follows IEEE rules and returns infinity instead of
    // raising SIGFPE.
    EXPECT_TRUE (std::isinf (Base_SEHOwnerTestTools::DivideDouble (1.0)));
}

TEST (Base_SEHOwnerTest, IntegerDivisionAndMemoryFault)
{
    if (Base_SEHOwnerTestTools::IsUnderThreadSanitizer()) {
        GTEST_SKIP() << "the thread sanitizer cannot follow a signal handler that throws";
    }
    // No floating-point traps are requested, yet SIGFPE must still be converted, because an
    // integer division by zero raises it whatever the trap mask is.
    velto::Base_SEHOwner aGuard (false);
    for (int i = 0; i < 2; ++i) {
        try {
            Base_SEHOwnerTestTools::DivideInt (7);
            FAIL() << "no exception";
        } catch (const Standard_DivideByZero& anEx) {
            EXPECT_STREQ (anEx.GetMessageString(), "FPE_INTDIV");
        }
    }
    try {
        Base_SEHOwnerTestTools::WriteNull();
        FAIL() << "no exception";
    } catch (const Standard_ProgramError& anEx) {
        // Address zero lies in no mapping, hence SEGV_MAPERR; a forbidden access to a mapped page
        // would give SEGV_ACCERR.
        EXPECT_STREQ (anEx.GetMessageString(), "SEGV_MAPERR");
    }
    // Without traps a floating-point division still gives infinity.
    EXPECT_TRUE (std::isinf (Base_SEHOwnerTestTools::DivideDouble (1.0)));
}

// Every handler the guard replaced comes back, SIGFPE included when no
// floating-point traps were asked for.
TEST (Base_SEHOwnerTest, HandlersAreRestored)
{
    // Declared first and so destroyed last: the real actions return after the guards are gone,
    // even if an assertion leaves the test early.
    Base_SEHOwnerTestTools::ActionsGuard aKeep;
    for (int aSignal : Base_SEHOwnerTestTools::ActionsGuard::THE_SIGNALS) {
        Base_SEHOwnerTestTools::Install (aSignal, &Base_SEHOwnerTestTools::Marker);
    }
    for (bool aTraps : { false, true }) {
        {
            velto::Base_SEHOwner aGuard (aTraps);
            for (int aSignal : Base_SEHOwnerTestTools::ActionsGuard::THE_SIGNALS) {
                EXPECT_NE (Base_SEHOwnerTestTools::CurrentHandler (aSignal),
                           reinterpret_cast<void*> (&Base_SEHOwnerTestTools::Marker));
            }
        }
        for (int aSignal : Base_SEHOwnerTestTools::ActionsGuard::THE_SIGNALS) {
            EXPECT_EQ (Base_SEHOwnerTestTools::CurrentHandler (aSignal),
                       reinterpret_cast<void*> (&Base_SEHOwnerTestTools::Marker))
                << "signal " << aSignal << (aTraps ? " with traps" : " without traps");
        }
    }
}

TEST (Base_SEHOwnerTest, NestedGuards)
{
    if (Base_SEHOwnerTestTools::IsUnderThreadSanitizer()) {
        GTEST_SKIP() << "the thread sanitizer cannot follow a signal handler that throws";
    }
    Base_SEHOwnerTestTools::ActionsGuard aKeep;
    // A known handler beneath both guards lets the last check prove that the outer one restores
    // what it found.
    Base_SEHOwnerTestTools::Install (SIGSEGV, &Base_SEHOwnerTestTools::Marker2);
    const int aTrapsBefore = fegetexcept();
    {
        velto::Base_SEHOwner anOuter (false);
        void* anOuterHandler = Base_SEHOwnerTestTools::CurrentHandler (SIGSEGV);
        {
            // The inner guard differs from the outer in asking for traps, so its end has two
            // things to undo: the handler and the trap mask.
            velto::Base_SEHOwner anInner (true);
            EXPECT_NE (fegetexcept(), aTrapsBefore);
            try {
                Base_SEHOwnerTestTools::DivideDouble (2.0);
                FAIL() << "no exception";
            } catch (const Standard_DivideByZero&) {
            }
        }
        EXPECT_EQ (Base_SEHOwnerTestTools::CurrentHandler (SIGSEGV), anOuterHandler);
        EXPECT_EQ (fegetexcept(), aTrapsBefore);
        try {
            Base_SEHOwnerTestTools::WriteNull(); // the outer guard still converts
            FAIL() << "no exception";
        } catch (const Standard_ProgramError&) {
        }
    }
    EXPECT_EQ (Base_SEHOwnerTestTools::CurrentHandler (SIGSEGV), reinterpret_cast<void*> (&Base_SEHOwnerTestTools::Marker2));
}
