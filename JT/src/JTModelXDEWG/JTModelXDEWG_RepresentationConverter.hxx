#ifndef _JTModelXDEWG_RepresentationConverter_HeaderFile
#define _JTModelXDEWG_RepresentationConverter_HeaderFile

#include <JTWGTopo_PartTarget.hxx>
#include <JT_WriterParameters.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_Part.hxx>

#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Fills a part target representation by representation.
class VELTO_EXPORT JTModelXDEWG_RepresentationConverter : public ModelData_Part::RepresentationVisitor
{
public:
    JTModelXDEWG_RepresentationConverter (const ModelData_Part&                     thePart,
                                          const TCollection_ExtendedString&         theName,
                                          const JT_WriterParameters&                theParameters,
                                          const std::shared_ptr<Base_RWInfo>&       theInfo,
                                          Base_ProgressScope&                       theScope,
                                          const opencascade::handle<JTWGTopo_PartTarget>& theTarget);

    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;

    //! The deflections of one level: an absolute chordal deflection as it
    //! is, a relative one times the diagonal of the part's B-rep box (left
    //! unknown without B-rep); the angle in degrees.
    void ConvertMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters, JTWGTopo_PartTarget::PolyRepresentationParameters& theResult);

private:
    const ModelData_Part&                    myPart;
    const TCollection_ExtendedString&        myName;
    const JT_WriterParameters&               myParameters;
    const std::shared_ptr<Base_RWInfo>&      myInfo;
    Base_ProgressScope&                      myScope;
    opencascade::handle<JTWGTopo_PartTarget> myTarget;
    TopoDS_Shape                             myShape;
    bool                                     myIsBRepDone;
};

} // namespace internal
} // namespace velto

#endif
