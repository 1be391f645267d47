#ifndef _IFCModelG_ProductStructureConverter_HeaderFile
#define _IFCModelG_ProductStructureConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>
#include <ModelG_ModelBuilder.hxx>

#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <deque>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class IFC_ReaderParametersImpl;
class IFCG_GeneratorBuilder;
class IFCModelG_BRepRepresentationProvider;
class IFCModelG_StructuredModel;
class IFCSchema_IfcMappedItem;
class IFCSchema_IfcObjectDefinition;
class IFCSchema_IfcObjectPlacement;
class IFCSchema_IfcOpeningElement;
class IFCSchema_IfcProduct;
class IFCSchema_IfcProductRepresentation;
class IFCSchema_IfcRelAggregates;
class IFCSchema_IfcRelContainedInSpatialStructure;
class IFCSchema_IfcRepresentation;

//! Turns the walk of the product structure into the scene graph:
//! relationships become assemblies, products and mapped items instances,
//! representations parts with lazy B-rep providers.
class VELTO_EXPORT IFCModelG_ProductStructureConverter
{
public:
    typedef ModelG_BaseBuilder::TargetHandle TargetHandle;
    typedef std::vector<boost::intrusive_ptr<IFCSchema_IfcRepresentation>> RepresentationList;
    typedef std::vector<boost::intrusive_ptr<IFCSchema_IfcOpeningElement>> OpeningList;

    IFCModelG_ProductStructureConverter (const std::shared_ptr<IFCModelG_StructuredModel>& theModel,
                                         const ModelData_Model&                            theTarget,
                                         const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters,
                                         const std::shared_ptr<Base_RWInfo>&               theRWInfo);
    ~IFCModelG_ProductStructureConverter();

    TargetHandle Map (const IFCSchema_IfcRelAggregates& theEntity);
    TargetHandle Map (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity);
    TargetHandle Map (const IFCSchema_IfcProduct& theEntity);
    TargetHandle Map (const IFCSchema_IfcMappedItem& theEntity);
    TargetHandle Map (const IFCSchema_IfcProductRepresentation& theEntity);
    TargetHandle Map (const IFCSchema_IfcRepresentation& theEntity);

    void VisitEnter (const IFCSchema_IfcRelAggregates& theEntity, const TargetHandle& theTarget, bool theIsNew);
    void VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity, const TargetHandle& theTarget, bool theIsNew);
    void VisitEnter (const IFCSchema_IfcProduct& theEntity, const TargetHandle& theTarget, bool theIsNew);
    void VisitEnter (const IFCSchema_IfcMappedItem& theEntity, const TargetHandle& theTarget, bool theIsNew);
    void VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity, const TargetHandle& theTarget, bool theIsNew);
    void VisitEnter (const IFCSchema_IfcRepresentation& theEntity, const TargetHandle& theTarget, bool theIsNew);

    void VisitLeave (const IFCSchema_IfcRelAggregates& theEntity, const TargetHandle& theTarget);
    void VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity, const TargetHandle& theTarget);
    void VisitLeave (const IFCSchema_IfcProduct& theEntity, const TargetHandle& theTarget);
    void VisitLeave (const IFCSchema_IfcMappedItem& theEntity, const TargetHandle& theTarget);
    void VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity, const TargetHandle& theTarget);
    void VisitLeave (const IFCSchema_IfcRepresentation& theEntity, const TargetHandle& theTarget);

    TargetHandle MapAssembly (const IFCSchema_IfcObjectDefinition* theObject);
    TargetHandle MapAssembly (const IFCSchema_IfcRepresentation& theRepresentation);
    TargetHandle MapInstance (const IFCSchema_IfcProduct& theProduct);
    TargetHandle MapInstance (const IFCSchema_IfcMappedItem& theItem);
    TargetHandle MapPart (const IFCSchema_IfcProductRepresentation& theRepresentation);

    //! The part of a mapped item that scales its axes unlike each other
    //! (IFCGGeom_Helper::IsNonUniform): its geometry, made for it alone,
    //! holds the whole mapping, and its instance stays where it is.
    TargetHandle MapScaledBody (const IFCSchema_IfcMappedItem& theItem);
    //! Enters and leaves that part in the instance being visited.
    void VisitScaledBody (const TargetHandle& theTarget, bool theIsNew);

    std::shared_ptr<IFCModelG_BRepRepresentationProvider> MapRepresentations (const RepresentationList& theRepresentations,
                                                                              const Base_UTF16String&   theName,
                                                                              bool                      theWithLayers);
    //! What is lost with theCount items of theRepresentation whose records
    //! the read left out: the bodies skipped for their types, by number and
    //! type, of the product being walked, by number, name and type.
    std::string LeftOutText (const IFCSchema_IfcRepresentation& theRepresentation, size_t theCount) const;
    //! Names the provider after the product being walked and gives it the
    //! openings of the elements that hold it.
    void MapElementOpenings (const std::shared_ptr<IFCModelG_BRepRepresentationProvider>& theProvider);
    //! The product being walked where openings void an element being
    //! walked, and so every shape made below it (MapElementOpenings); null
    //! where none do.
    const IFCSchema_IfcProduct* VoidedElement() const;
    //! How the shapes made now lie in the product being walked: the
    //! inverse of the placement of the mapped items above them (the
    //! non-uniform ones' are in their shapes), from the product's frame
    //! into theirs, as MapOpenings applies it.
    gp_Trsf MappedPlacement() const;
    //! Says, once per product, that its mapped items placed more than
    //! theBound shapes under its openings, and the others share theirs.
    void TellSharedUnderOpenings (size_t theBound) const;

    void MapOpenings (const OpeningList& theOpenings, const std::shared_ptr<IFCModelG_BRepRepresentationProvider>& theProvider);

    std::shared_ptr<IFCG_GeneratorBuilder> CreateGeneratorBuilder (const Base_UTF16String& theName, double theLengthCoef,
                                                                   double theAngleCoef) const;

    //! The placement of theAxes relative to the enclosing product.
    gp_Trsf CreateTransformation (const gp_Ax2& theAxes) const;

    //! The product's frame in model coordinates; its parent's when it has
    //! no placement.
    gp_Ax2 ExtractPlacementFromProduct (const IFCSchema_IfcProduct& theProduct) const;

    gp_Ax2 ConvertPlacementToGlobalCS (const IFCSchema_IfcObjectPlacement* thePlacement) const;

private:
    //! The frame of theLocal in the frame in which the outermost placement
    //! of its chain is given; kept once per placement, as products share
    //! the placements up their chains.
    const gp_Ax2& ChainFrame (const class IFCSchema_IfcLocalPlacement& theLocal) const;

    //! The frame of theLocal's RelativePlacement; a location or direction
    //! that is not finite is reported and read as absent.
    gp_Ax2 LocalFrame (const class IFCSchema_IfcLocalPlacement& theLocal) const;

public:
    //! The precision of the representation's context, 1e-7 when it has none.
    static double RepresentationPrecision (const IFCSchema_IfcRepresentation& theRepresentation);

private:
    void SetColor (TargetHandle& theTarget, const boost::intrusive_ptr<class IFCSchema_IfcStyledItem>& theItem);

    Base_ProgressStatus                         myStatus;
    std::shared_ptr<IFCModelG_StructuredModel>  myModel;
    ModelData_Model                             myTarget;
    ModelG_ModelBuilder                         myBuilder;
    std::shared_ptr<IFC_ReaderParametersImpl>   myParameters;
    std::shared_ptr<Base_RWInfo>                myRWInfo;
    std::deque<gp_Ax2>                          myPlacements;
    std::vector<const IFCSchema_IfcProduct*>    myProducts;
    std::vector<gp_Trsf>                        myMappedItems;
    mutable std::unordered_map<const void*, gp_Ax2> myChainFrames;
    //! The booleans of the file's bodies, shared by their generators.
    std::shared_ptr<class IFCG_BooleanMemo>     myBooleanMemo;
    //! The checks of the file's profile faces, shared likewise.
    std::shared_ptr<class IFCG_SoundFaceMemo>   mySoundFaceMemo;
};

} // namespace internal
} // namespace velto

#endif
