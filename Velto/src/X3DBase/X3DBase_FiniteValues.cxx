/*
 * Replaces non-finite numbers by 0 and counts the replacements per thread. Open scopes form a
 * stack linked through myOuter, and a replaced value counts only for the innermost one.
 */
#include <X3DBase_FiniteValues.hxx>

#include <Base_Logger.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

thread_local X3DBase_FiniteValues::Scope* X3DBase_FiniteValues_Current = nullptr;

} // namespace

double X3DBase_FiniteValues::Written (double theValue)
{
    if (std::isfinite (theValue)) {
        return theValue;
    }
    if (X3DBase_FiniteValues_Current) {
        ++X3DBase_FiniteValues_Current->myCount;
    }
    return 0.;
}

// Only the pointer is kept, so the writer's name must outlive the scope.
X3DBase_FiniteValues::Scope::Scope (const char* theWriter)
: myWriter (theWriter), myCount (0), myOuter (X3DBase_FiniteValues_Current)
{
    X3DBase_FiniteValues_Current = this;
}

X3DBase_FiniteValues::Scope::~Scope()
{
    // Scopes must end in reverse order of creation, on the thread that opened them, or the current
    // pointer would name a destroyed scope.
    X3DBase_FiniteValues_Current = myOuter;
    if (myCount != 0) {
        VELTO_LOG_WARNING (myWriter << " writer: " << myCount << " values that are no numbers (NaN or infinite) are written as 0");
    }
}

} // namespace internal
} // namespace velto
