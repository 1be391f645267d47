#ifndef _IFCGTopo_AcrossCut_HeaderFile
#define _IFCGTopo_AcrossCut_HeaderFile

#include <IFCGTopo_ReadBody.hxx>
#include <IFCGTopo_StepsCut.hxx>

namespace velto {
namespace internal {

//! The cut across of IFCGTopo_PlanarClip::CutAcross: a body that is a
//! prism along one direction less a convex tool whose sides lie along it,
//! as the body's cross-section less the tool's drawn between the body's
//! caps.
class VELTO_EXPORT IFCGTopo_AcrossCut : public IFCGTopo_StepsCut<IFCGTopo_AcrossCut>
{
public:
    //! The cut's own steps: the first pair of caps between which the body
    //! is a prism the tool cuts across.
    static IFCGTopo_ReadBody::CutSteps Steps;
};

} // namespace internal
} // namespace velto

#endif
