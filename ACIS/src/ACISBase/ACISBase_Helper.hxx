#ifndef _ACISBase_Helper_HeaderFile
#define _ACISBase_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_SpinLock.hxx>

namespace velto {
namespace internal {

//! The one-time set-up of the library's process-wide tables.
class VELTO_EXPORT ACISBase_Helper
{
public:
    //! Builds every table that is built on first use (the colour tables,
    //! the reader and writer driver tables) once, under a spin lock, so
    //! that readers and writers on several threads only read them. Safe to
    //! call from any thread, any number of times; once done it returns at
    //! once without the lock.
    static void InitStatic();

    //! The lock of the set-up.
    static Base_SpinLock& InitLock();

    //! Counts a process-wide table being built; each builder calls it once.
    static void NoteTableBuilt();
    //! The number of process-wide tables built so far.
    static int NbTablesBuilt();
};

} // namespace internal
} // namespace velto

#endif
