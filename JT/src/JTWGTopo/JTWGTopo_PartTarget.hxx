#ifndef _JTWGTopo_PartTarget_HeaderFile
#define _JTWGTopo_PartTarget_HeaderFile

#include <JTDS_XTBRepSegment.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfTransient.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The converted content of one part: its XT B-rep segment (none when no
//! B-rep is written) and its levels of detail, one per polygonal
//! representation, each an array of shape node targets (none when no shape
//! came out) with the deflections it was meshed with.
class VELTO_EXPORT JTWGTopo_PartTarget : public Standard_Transient
{
public:
    //! Model lengths (millimetres) and degrees; -1 when unknown.
    struct PolyRepresentationParameters
    {
        double ChordalDeflection = -1.;
        double AngularDeflection = -1.;
    };

    typedef std::pair<opencascade::handle<TColStd_HArray1OfTransient>, PolyRepresentationParameters> LOD;

    DEFINE_STANDARD_RTTI_INLINE (JTWGTopo_PartTarget, Standard_Transient)

public:
    opencascade::handle<JTDS_XTBRepSegment> XTBRepSegment;
    std::vector<LOD>                        LODs;
};

} // namespace internal
} // namespace velto

#endif
