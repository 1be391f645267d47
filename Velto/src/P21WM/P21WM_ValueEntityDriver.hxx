#ifndef _P21WM_ValueEntityDriver_HeaderFile
#define _P21WM_ValueEntityDriver_HeaderFile

#include <P21WM_AttributeWriter.hxx>

namespace velto {
namespace internal {

//! Writer of the value of a typed value entity T (a P21Schema_ValueEntity):
//! the value alone, by its kind (a real, a string, a literal between dots, a
//! select, a list in parentheses); the keyword and the parentheses around it
//! are the caller's.
template <typename T>
class P21WM_ValueEntityDriver
{
public:
    typedef Base_String::StringType StringType;

    P21WM_ValueEntityDriver (StringType& theOut, const P21WM_FormatterContext& theContext, const T& theEntity)
    : myOut (theOut), myContext (theContext), myEntity (theEntity) {}

    void Paste() { P21WM_AttributeWriter::Write (myOut, myContext, myEntity.myValue); }

private:
    StringType&                   myOut;
    const P21WM_FormatterContext& myContext;
    const T&                      myEntity;
};

} // namespace internal
} // namespace velto

#endif
