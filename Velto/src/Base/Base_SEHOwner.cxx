/*
 * Turns SIGFPE, SIGSEGV and SIGILL into C++ exceptions while a guard lives. The guard remembers
 * the three signal actions, installs its handler and puts the old actions back at its end; the
 * handler throws through Raise, which picks the exception from the signal and its code. With traps
 * requested, a second object also saves and enables the floating-point traps. Traps belong to a
 * thread while signal actions belong to the process, so a guard must end on the thread that
 * created it.
 */
#include <Base_SEHOwner.hxx>

#include <Base_Allocator.hxx>

#include <Standard_DivideByZero.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_Overflow.hxx>
#include <Standard_ProgramError.hxx>

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <new>
#include <pthread.h>

namespace velto {
namespace internal {

namespace Base_SEHOwnerTools {

// FE_INEXACT is left out on purpose: ordinary rounding, as in 1.0 / 3.0, would trap.
const int THE_TRAPS = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

[[noreturn]] inline void Raise (int theSignal, const siginfo_t* theInfo)
{
    // The handler is left by an exception, not by a return: unblock the
    // signal so that the next fault is delivered too.
    sigset_t aSet;
    sigemptyset (&aSet);
    sigaddset (&aSet, theSignal);
    pthread_sigmask (SIG_UNBLOCK, &aSet, nullptr);

    const int aCode = theInfo ? theInfo->si_code : 0;
    // The codes of different signals overlap in value, so the signal is tested before its code. A
    // code not listed leaves the switch and reaches the general message at the end.
    if (theInfo && theSignal == SIGFPE) {
        switch (aCode) {
            case FPE_INTDIV: throw Standard_DivideByZero ("FPE_INTDIV");
            case FPE_INTOVF: throw Standard_Overflow ("FPE_INTOVF");
            case FPE_FLTDIV: throw Standard_DivideByZero ("FPE_FLTDIV");
            case FPE_FLTOVF: throw Standard_Overflow ("FPE_FLTOVF");
            case FPE_FLTUND: throw Standard_NumericError ("FPE_FLTUND");
            case FPE_FLTRES: throw Standard_NumericError ("FPE_FLTRES");
            case FPE_FLTINV: throw Standard_NumericError ("FPE_FLTINV");
            case FPE_FLTSUB: throw Standard_NumericError ("FPE_FLTSUB");
            default: break;
        }
    } else if (theInfo && theSignal == SIGSEGV) {
        switch (aCode) {
            case SEGV_MAPERR: throw Standard_ProgramError ("SEGV_MAPERR");
            case SEGV_ACCERR: throw Standard_ProgramError ("SEGV_ACCERR");
            default: break;
        }
    } else if (theInfo && theSignal == SIGILL) {
        switch (aCode) {
            case ILL_ILLOPC: throw Standard_ProgramError ("ILL_ILLOPC");
            case ILL_ILLOPN: throw Standard_ProgramError ("ILL_ILLOPN");
            case ILL_ILLADR: throw Standard_ProgramError ("ILL_ILLADR");
            case ILL_ILLTRP: throw Standard_ProgramError ("ILL_ILLTRP");
            case ILL_PRVOPC: throw Standard_ProgramError ("ILL_PRVOPC");
            case ILL_PRVREG: throw Standard_ProgramError ("ILL_PRVREG");
            case ILL_COPROC: throw Standard_ProgramError ("ILL_COPROC");
            case ILL_BADSTK: throw Standard_ProgramError ("ILL_BADSTK");
            default: break;
        }
    }
    // The longest text is 19 characters plus at most 11 for an int, well within the buffer.
    char aMessage[64];
    std::snprintf (aMessage, sizeof (aMessage), "SIG recieved. Code %d", theSignal);
    throw Standard_ProgramError (aMessage);
}

void Handler (int theSignal, siginfo_t* theInfo, void*)
{
    Raise (theSignal, theInfo);
}

void HandlerWithTraps (int theSignal, siginfo_t* theInfo, void*)
{
    // The handler runs with a fresh floating-point state: switch the traps
    // on again for the code that catches the exception and goes on.
    feclearexcept (FE_ALL_EXCEPT);
    feenableexcept (THE_TRAPS);
    Raise (theSignal, theInfo);
}

//! A remembered signal action.
struct SavedAction
{
    explicit SavedAction (int theSignal) : mySignal (theSignal)
    {
        // A null new action makes sigaction only report the current one.
        myIsRead = sigaction (theSignal, nullptr, &myAction) == 0;
    }

    void Restore() const
    {
        // When the query failed, myAction holds nothing usable and must not be installed.
        if (myIsRead) {
            sigaction (mySignal, &myAction, nullptr);
        }
    }

    int              mySignal;
    struct sigaction myAction;
    bool             myIsRead;
};

} // namespace Base_SEHOwnerTools

//! The thread's floating-point traps and the SIGFPE action before a guard
//! with traps.
class Base_FPEOwnerImpl
{
public:
    Base_FPEOwnerImpl()
        : myTraps (fegetexcept()), myAction (SIGFPE)
    {
        // Comes after the initializers have recorded the old traps and action; enabling first
        // would make the guard's own traps look like the caller's.
        feenableexcept (Base_SEHOwnerTools::THE_TRAPS);
    }

    ~Base_FPEOwnerImpl()
    {
        // Pending flags would trap at the next operation once re-enabled.
        feclearexcept (FE_ALL_EXCEPT);
        // Switches off what the caller did not have: if only FE_DIVBYZERO was on before, the other
        // traps go off and that one is enabled again below.
        fedisableexcept (FE_ALL_EXCEPT & ~myTraps);
        // -1 is the failure value of fegetexcept, not a mask of traps.
        if (myTraps != -1) {
            feenableexcept (myTraps);
        }
        myAction.Restore();
    }

    // This pair belongs together: memory from velto_malloc has to go back through velto_free.
    static void* operator new (size_t theSize) { return velto_malloc (theSize); }
    static void  operator delete (void* thePtr) { velto_free (thePtr); }

private:
    int                                 myTraps;
    Base_SEHOwnerTools::SavedAction     myAction;
};

class Base_SEHOwnerImpl
{
public:
    // The members record the present actions before the body replaces them. Moving the sigaction
    // calls ahead of that would save the guard's own handler as the one to restore.
    explicit Base_SEHOwnerImpl (bool theUseFPETraps)
        : myFPE (theUseFPETraps ? new Base_FPEOwnerImpl() : nullptr),
          myFPEAction (SIGFPE),
          mySEGVAction (SIGSEGV),
          myILLAction (SIGILL)
    {
        struct sigaction anAction;
        anAction.sa_sigaction = theUseFPETraps ? &Base_SEHOwnerTools::HandlerWithTraps : &Base_SEHOwnerTools::Handler;
        // With an empty mask, only the signal being delivered is blocked in the handler, which is
        // why Raise unblocks just that one.
        sigemptyset (&anAction.sa_mask);
        // SA_SIGINFO selects the three-argument handler and supplies the code that Raise examines.
        anAction.sa_flags = SA_SIGINFO;
        sigaction (SIGFPE, &anAction, nullptr);
        sigaction (SIGSEGV, &anAction, nullptr);
        sigaction (SIGILL, &anAction, nullptr);
    }

    ~Base_SEHOwnerImpl()
    {
        mySEGVAction.Restore();
        myILLAction.Restore();
        if (myFPE) {
            // Its destructor restores the SIGFPE action along with the traps, so myFPEAction is
            // not needed in this case.
            delete myFPE;
        } else {
            // Without traps the SIGFPE handler was replaced all the same;
            // leaving it installed would turn later faults outside any guard
            // into exceptions nobody catches.
            myFPEAction.Restore();
        }
    }

    static void* operator new (size_t theSize) { return velto_malloc (theSize); }
    static void  operator delete (void* thePtr) { velto_free (thePtr); }

private:
    Base_FPEOwnerImpl*              myFPE;
    Base_SEHOwnerTools::SavedAction myFPEAction;
    Base_SEHOwnerTools::SavedAction mySEGVAction;
    Base_SEHOwnerTools::SavedAction myILLAction;
};

} // namespace internal

Base_SEHOwner::Base_SEHOwner (bool theUseFPETraps)
    : myImpl (new internal::Base_SEHOwnerImpl (theUseFPETraps))
{}

Base_SEHOwner::~Base_SEHOwner()
{
    delete myImpl;
}

} // namespace velto
