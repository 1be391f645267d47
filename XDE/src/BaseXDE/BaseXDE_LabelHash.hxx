#ifndef _BaseXDE_LabelHash_HeaderFile
#define _BaseXDE_LabelHash_HeaderFile

#include <TDF_Label.hxx>
#include <TDF_LabelMapHasher.hxx>

#include <climits>
#include <cstddef>

namespace velto {
namespace internal {

//! Hash of a document label: the kernel's hash of its label node.
struct BaseXDE_LabelHash
{
    size_t operator() (const TDF_Label& theLabel) const
    {
        return static_cast<size_t> (TDF_LabelMapHasher::HashCode (theLabel, INT_MAX));
    }
};

//! Labels are equal when they are the same label node.
struct BaseXDE_LabelEqual
{
    bool operator() (const TDF_Label& theLeft, const TDF_Label& theRight) const { return theLeft.IsEqual (theRight); }
};

} // namespace internal
} // namespace velto

#endif
