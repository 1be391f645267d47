#ifndef _AlgoSplitter_InnerWireBoundedHoleSewer_HeaderFile
#define _AlgoSplitter_InnerWireBoundedHoleSewer_HeaderFile

#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Closes a hole that is an inner wire of one face by removing that wire:
//! the face, edited in place, covers the region again.
class VELTO_EXPORT AlgoSplitter_InnerWireBoundedHoleSewer
{
public:
    static TopoDS_Shell Sew (const AlgoSplitter_InnerWireBoundedHole& theHole);
};

} // namespace internal
} // namespace velto

#endif
