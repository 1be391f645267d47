#ifndef _P21WM_DriverDispatcher_HeaderFile
#define _P21WM_DriverDispatcher_HeaderFile

#include <Base_String.hxx>
#include <P21WM_FormatterContext.hxx>

namespace velto {
namespace internal {

//! Base of a schema's write dispatcher: a visitor whose VisitEnter for each
//! class writes the record of that class into the output text.
class P21WM_DriverDispatcher
{
public:
    typedef Base_String::StringType StringType;

    P21WM_DriverDispatcher (StringType& theOut, const P21WM_FormatterContext& theContext, bool theWithSupertypes)
    : myOut (&theOut), myContext (&theContext), myWithSupertypes (theWithSupertypes) {}

    StringType&                   Out()              const { return *myOut; }
    const P21WM_FormatterContext& Context()          const { return *myContext; }
    bool                          WithSupertypes()   const { return myWithSupertypes; }

protected:
    StringType*                   myOut;
    const P21WM_FormatterContext* myContext;
    bool                          myWithSupertypes;
};

} // namespace internal
} // namespace velto

#endif
