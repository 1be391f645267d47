#ifndef _JTModelXDEG_BRepRepresentationConverter_HeaderFile
#define _JTModelXDEG_BRepRepresentationConverter_HeaderFile

#include <JTModelXDEG_SubshapeProvider.hxx>

#include <JTE_PartNodeElement.hxx>
#include <JT_ReaderParameters.hxx>

#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_BRepRepresentation.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
namespace internal {

class JTBase_Element;
class JTBRep_Model;
class JTDS_SingleElementSegment;
class JTModelXDEG_PartPMIContext;
class ModelData_AppearanceRepository;

//! Converts the B-rep segments of one part into bodies of its B-rep
//! representation: JT B-rep and wireframe data root by root (in parallel
//! when allowed, each root with a generator of its own), healed; the part's
//! PMI associations are then attached to the new faces and edges.
class VELTO_EXPORT JTModelXDEG_BRepRepresentationConverter : public JTE_PartNodeElement::BRepRepresentationVisitor, private Base_NoCopy
{
public:
    JTModelXDEG_BRepRepresentationConverter (const TCollection_ExtendedString&                  theName,
                                             const JT_ReaderParameters&                         theParameters,
                                             const std::shared_ptr<Base_RWInfo>&                theInfo,
                                             const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext,
                                             ModelData_BRepRepresentation&                      theRep,
                                             ModelData_AppearanceRepository&                    theRepository);

    Base_ProgressStatus& ProgressStatus() { return myStatus; }
    double&              UnitCoef() { return myUnitCoef; }

    //! The segment's element; with discarding on, the segment lets it go
    //! (the handle keeps it for the conversion).
    opencascade::handle<JTBase_Element> Element (const JTDS_SingleElementSegment& theSegment) const;

    using JTE_PartNodeElement::BRepRepresentationVisitor::operator();
    void operator() (const JTDS_XTBRepSegment& theSegment) override;
    void operator() (const JTDS_JTBRepSegment& theSegment) override;
    void operator() (const JTDS_LWPASegment& theSegment) override;
    void operator() (const JTDS_WireframeSegment& theSegment) override;
    void operator() (const JTDS_ULPSegment& theSegment) override;

    void Convert (const std::shared_ptr<JTBRep_Model>& theModel, const opencascade::handle<JTBase_Element>& theElement);

private:
    Base_ProgressStatus                         myStatus;
    double                                      myUnitCoef;
    TCollection_ExtendedString                  myName;
    JT_ReaderParameters                         myParameters;
    std::shared_ptr<Base_RWInfo>                myInfo;
    std::shared_ptr<JTModelXDEG_PartPMIContext> myPMIContext;
    ModelData_BRepRepresentation&               myRep;
    ModelData_AppearanceRepository&             myRepository;
};

} // namespace internal
} // namespace velto

#endif
