#ifndef _IFCGTopo_TouchingCut_HeaderFile
#define _IFCGTopo_TouchingCut_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ReadBody.hxx>
#include <IFCGTopo_StepsCut.hxx>

namespace velto {
namespace internal {

//! The touching cut of IFCGTopo_PlanarClip::CutTouching: a body less a
//! convex tool where the two meet exactly, built face by face from each
//! face's cut by the tool's section in its plane and the tool's sides
//! inside the body.
class VELTO_EXPORT IFCGTopo_TouchingCut : public IFCGTopo_StepsCut<IFCGTopo_TouchingCut>
{
public:
    //! The cut's own steps; it misses where the tool takes nothing and
    //! lies on no face.
    static IFCGTopo_ReadBody::CutSteps Steps;
};

} // namespace internal
} // namespace velto

#endif
