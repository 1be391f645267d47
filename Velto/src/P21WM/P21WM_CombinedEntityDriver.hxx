#ifndef _P21WM_CombinedEntityDriver_HeaderFile
#define _P21WM_CombinedEntityDriver_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21WM_FormatterContext.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Writer of the parts that a combined class T keeps in the object itself.
//! PasteBases (defined by the schema for each combined class) appends one
//! part text per covered level, "KEYWORD(" + that level's own attributes +
//! ")", to the part list; the caller adds the children's parts, sorts the
//! list and writes it.
template <typename T>
class P21WM_CombinedEntityDriver
{
public:
    typedef Base_String::StringType                              StringType;
    typedef std::vector<StringType, Base_Allocator<StringType> > PartList;

    P21WM_CombinedEntityDriver (StringType&                   theOut,
                                const P21WM_FormatterContext& theContext,
                                const T&                      theEntity,
                                PartList&                     theParts)
    : myOut (theOut), myContext (theContext), myEntity (theEntity), myParts (theParts) {}

    void PasteBases();

private:
    StringType&                   myOut;
    const P21WM_FormatterContext& myContext;
    const T&                      myEntity;
    PartList&                     myParts;
};

} // namespace internal
} // namespace velto

#endif
