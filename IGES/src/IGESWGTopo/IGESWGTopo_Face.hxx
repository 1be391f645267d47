#ifndef _IGESWGTopo_Face_HeaderFile
#define _IGESWGTopo_Face_HeaderFile

#include <IGESSchema_Face.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! The face driver's result for a manifold solid: the face entity, written
//! for the forward face, and whether the forward face's normal runs
//! against the written surface's.
class VELTO_EXPORT IGESWGTopo_Face : public Standard_Transient
{
public:
    IGESWGTopo_Face (int theIsReversed, const boost::intrusive_ptr<IGESSchema_Face>& theFace)
        : IsReversed (theIsReversed), Face (theFace) {}

    int                                   IsReversed;
    boost::intrusive_ptr<IGESSchema_Face> Face;

    DEFINE_STANDARD_RTTIEXT (IGESWGTopo_Face, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
