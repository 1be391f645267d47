#ifndef _IFCGTopo_AcrossCut_HeaderFile
#define _IFCGTopo_AcrossCut_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The cut across of IFCGTopo_PlanarClip::CutAcross: a body that is a
//! prism along one direction less a convex tool whose sides lie along it,
//! as the body's cross-section less the tool's drawn between the body's
//! caps.
class VELTO_EXPORT IFCGTopo_AcrossCut
{
public:
    //! IFCGTopo_PlanarClip::CutAcross of theBody as IFCGTopo_ClipBody
    //! reads it (thePoints, theFaces, theTolerance); what was read is left
    //! as it was, for the next cut tried on the body.
    static bool Cut (const TopoDS_Shape&                         theBody,
                     const IFCGTopo_ClipBody::Points&            thePoints,
                     const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                     double                                      theTolerance,
                     const IFCGTopo_PlanarClip::Convex&          theTool,
                     TopoDS_Shape&                               theResult);
};

} // namespace internal
} // namespace velto

#endif
