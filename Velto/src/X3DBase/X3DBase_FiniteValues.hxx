#ifndef _X3DBase_FiniteValues_HeaderFile
#define _X3DBase_FiniteValues_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! The numbers the text writers of scene graphs (X3D, VRML) write: a value
//! that is no number (NaN or infinite) has no spelling a reader takes, so
//! it is written as 0 and counted, and the writer says how many once.
class VELTO_EXPORT X3DBase_FiniteValues
{
public:
    //! theValue, or 0 for a value that is no number (counted for the scope
    //! open on this thread, if any).
    static double Written (double theValue);

    //! Counts the values replaced on this thread while it lives, and logs
    //! one WARNING naming the writer when there were any.
    class VELTO_EXPORT Scope
    {
    public:
        explicit Scope (const char* theWriter);
        ~Scope();

        Scope (const Scope&)            = delete;
        Scope& operator= (const Scope&) = delete;

        size_t Count() const { return myCount; }

    private:
        friend class X3DBase_FiniteValues;
        const char* myWriter;
        size_t      myCount;
        Scope*      myOuter;
    };
};

} // namespace internal
} // namespace velto

#endif
