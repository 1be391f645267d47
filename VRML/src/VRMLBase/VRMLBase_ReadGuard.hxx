#ifndef _VRMLBase_ReadGuard_HeaderFile
#define _VRMLBase_ReadGuard_HeaderFile

#include <Base_Macro.hxx>

#include <boost/utility/string_view.hpp>

namespace velto {
namespace internal {

//! What keeps the reading of one hostile VRML text bounded: the depth of
//! node nesting (read by recursion) and loops that meet a byte no reading
//! step takes.
class VELTO_EXPORT VRMLBase_ReadGuard
{
public:
    typedef boost::string_view ViewType;

    //! Nodes nested deeper than this are not read: the reader fails rather
    //! than run out of stack.
    static const int THE_MAX_DEPTH = 512;

    //! Enters one level of node nesting; false (with an ERROR, once) when
    //! the text nests deeper than THE_MAX_DEPTH. Leave() each successful Enter().
    bool Enter();
    void Leave() { --myDepth; }
    //! The text nested too deep: what was read is incomplete.
    bool HasFailed() const { return myHasFailed; }

    //! Passes over one byte that no reading step takes, so every loop moves
    //! on; the first such byte of a text is reported. False at the end of the text.
    bool PassOverStray (ViewType& theView);

    //! The whole text read, so that a report can say at which byte and
    //! line of it a stray byte lies (views of other texts are not placed).
    void SetText (const char* theBegin, size_t theSize)
    {
        myText     = theBegin;
        myTextSize = theSize;
    }

private:
    int  myDepth     = 0;
    bool myHasFailed = false;
    bool myHasStray  = false;
    const char* myText     = nullptr;
    size_t      myTextSize = 0;
};

} // namespace internal
} // namespace velto

#endif
