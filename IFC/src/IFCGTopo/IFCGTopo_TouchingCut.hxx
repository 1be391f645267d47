#ifndef _IFCGTopo_TouchingCut_HeaderFile
#define _IFCGTopo_TouchingCut_HeaderFile

#include <IFCGTopo_ReadBody.hxx>

namespace velto {
namespace internal {

//! The touching cut of IFCGTopo_PlanarClip::CutTouching: a body less a
//! convex tool where the two meet exactly, built face by face from each
//! face's cut by the tool's section in its plane and the tool's sides
//! inside the body.
class VELTO_EXPORT IFCGTopo_TouchingCut
{
public:
    //! IFCGTopo_PlanarClip::CutTouching of a read body.
    static IFCGTopo_ReadBody::CutFunction Cut;
};

} // namespace internal
} // namespace velto

#endif
