#ifndef _DXFBase_PairChecker_HeaderFile
#define _DXFBase_PairChecker_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! Checks that a drawing's text is whole pairs of a group code and a value
//! up to its EOF. One byte too many or too few turns every value after it
//! into a group code and back, and the importer then reads the rest as
//! other entities or none; a file cut short just stops. Either way the
//! importer says nothing, so the fault is found here first.
class VELTO_EXPORT DXFBase_PairChecker
{
public:
    //! The highest group code a drawing may hold.
    static const int MaxGroupCode = 1071;

    //! theSize, with theMessage empty, when every line meant to hold a
    //! group code holds one (an integer from 0 to MaxGroupCode) up to the
    //! drawing's EOF. Else theMessage says where the drawing breaks off and
    //! what is lost, and the bytes before the entity the fault falls in are
    //! returned: an entity is known whole only once the next one starts. A
    //! UTF-8 byte order mark and blank lines before the first pair are
    //! allowed, as the importer allows them.
    static size_t Check (const char* theData, size_t theSize, std::string& theMessage);
};

} // namespace internal
} // namespace velto

#endif
