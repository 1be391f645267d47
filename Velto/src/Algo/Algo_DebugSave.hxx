#ifndef _Algo_DebugSave_HeaderFile
#define _Algo_DebugSave_HeaderFile

#include <Base_Debugger.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Hands an input or result of the toolkit to the process-wide debugger
//! under a short name; nothing unless debugging and saving are on.
inline void Algo_DebugSave (const opencascade::handle<Standard_Transient>& theObject, const char* theName)
{
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving()) {
        aDebugger.Save (theObject, theName);
    }
}

} // namespace internal
} // namespace velto

#endif
