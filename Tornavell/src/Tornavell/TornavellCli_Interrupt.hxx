#ifndef _TornavellCli_Interrupt_HeaderFile
#define _TornavellCli_Interrupt_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

namespace velto {

//! Ctrl+C and SIGTERM for the converter. The kernel's own handler only
//! arms a flag of its own that nothing reads: here the first SIGINT or
//! SIGTERM cancels the progress of the import or export under way, whose
//! temporary files then go, and the run ends after it with 128 plus the
//! signal's number; the outputs not yet put in place are left as they
//! were. A second one ends the process at once, after removing the
//! temporary folders of the exports under way, once a commit under way has
//! ended; so does the first, when the run has not ended a second and a
//! half after it (a kernel step that does not look for it). A file grown past the size the process may write fails as a
//! write: SIGXFSZ is caught, and noted for the export to tell.
class VELTO_EXPORT TornavellCli_Interrupt
{
public:
    //! Puts the handlers in place of those there (the kernel's); once.
    static void Install();

    //! True for the first caller only: "Interrupted" is told once, by the
    //! run that ends after its step or by the end at once, whichever comes
    //! first.
    static bool ClaimTelling();

    //! The signal that asked the run to stop; 0 when none did.
    static int Signal();

    //! Before the run ends on its own: a second signal's removal of the
    //! temporary folders under way is waited for, and none starts after.
    static void Close();

    //! A checker that cancels a progress status once a signal came.
    static const Base_ProgressStatus::CancellationChecker& Checker();
};

} // namespace velto

#endif
