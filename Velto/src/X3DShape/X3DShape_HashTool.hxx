#ifndef _X3DShape_HashTool_HeaderFile
#define _X3DShape_HashTool_HeaderFile

#include <Base_HashCombine.hxx>

#include <boost/functional/hash.hpp>

#include <cstddef>

namespace velto {
namespace internal {

//! The hash step of the appearance node hashes.
struct X3DShape_HashTool
{
    //! Boost's hash of the value folded in with the kit's combine step (the
    //! step of Boost 1.74, kept stable across Boost versions).
    template <typename T>
    static void Combine (size_t& theSeed, const T& theValue)
    {
        uint64_t aSeed = theSeed;
        Base_HashCombine (aSeed, static_cast<uint64_t> (boost::hash<T>() (theValue)));
        theSeed = static_cast<size_t> (aSeed);
    }
};

} // namespace internal
} // namespace velto

#endif
