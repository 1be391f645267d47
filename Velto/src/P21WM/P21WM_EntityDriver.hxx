#ifndef _P21WM_EntityDriver_HeaderFile
#define _P21WM_EntityDriver_HeaderFile

#include <Base_String.hxx>
#include <P21WM_FormatterContext.hxx>

namespace velto {
namespace internal {

//! Writer of the attributes of class T, built on the stack per record or
//! per supertype. A schema defines the two operations for each class:
//! PasteParents appends the inherited attributes in file order, PasteFields
//! the attributes T declares itself, each list separated by "," with no ","
//! before the first or after the last.
template <typename T>
class P21WM_EntityDriver
{
public:
    typedef Base_String::StringType StringType;

    P21WM_EntityDriver (StringType& theOut, const P21WM_FormatterContext& theContext, const T& theEntity)
    : myOut (theOut), myContext (theContext), myEntity (theEntity) {}

    void PasteParents();
    void PasteFields();

private:
    StringType&                   myOut;
    const P21WM_FormatterContext& myContext;
    const T&                      myEntity;
};

} // namespace internal
} // namespace velto

#endif
