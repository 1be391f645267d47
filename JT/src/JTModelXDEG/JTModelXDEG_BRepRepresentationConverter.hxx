#ifndef _JTModelXDEG_BRepRepresentationConverter_HeaderFile
#define _JTModelXDEG_BRepRepresentationConverter_HeaderFile

#include <JTModelXDEG_SubshapeProvider.hxx>

#include <JTE_PartNodeElement.hxx>
#include <JT_ReaderParameters.hxx>
#include <Para_ReaderParameters.hxx>

#include <ParaModelXDEG_SubshapeContext.hxx>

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
class ParaBase_Model;
class JTDS_SingleElementSegment;
class JTE_XTBRepElement;
class JTModelXDEG_PartPMIContext;
class ModelData_AppearanceRepository;

//! Attaches a part's PMI to the shapes the XT library made of an XT B-rep
//! element's bodies, once they are in the representation.
class VELTO_EXPORT ParaPartPMIContext : public ParaModelXDEG_SubshapeContext
{
public:
    ParaPartPMIContext (const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext, const opencascade::handle<JTE_XTBRepElement>& theElement);
    ~ParaPartPMIContext() override;

    void ProcessSubshapes (ModelData_BRepRepresentation& theRep, const BodyList& theBodies, const BodyConversions& theConversions) override;

private:
    std::shared_ptr<JTModelXDEG_PartPMIContext> myContext;
    opencascade::handle<JTE_XTBRepElement>      myElement;
};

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

    //! The bodies the subordinate lists (in its order; identifiers without a
    //! body are passed over) out of the context segment's XT model. The
    //! context segment is never discarded here: other parts use it too.
    void ConvertMultiXTBRep (const JTDS_XTBRepSegment& theSubordinate, const JTDS_XTBRepSegment& theContext);

private:
    //! The XT reader's options for the JT reader's.
    Para_ReaderParameters XTParameters() const;

    //! Feeds the representation from theBodies of theModel (every body of
    //! it when theBodies is null), with the PMI of theElement's part.
    void FeedXT (const std::shared_ptr<ParaBase_Model>&                 theModel,
                 const ParaModelXDEG_SubshapeContext::BodyList*         theBodies,
                 const opencascade::handle<JTE_XTBRepElement>&          theElement);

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
