#ifndef _IFCModelWG_ProductStructureConverter_HeaderFile
#define _IFCModelWG_ProductStructureConverter_HeaderFile

#include <IFC4Schema_BaseEntity.hxx>
#include <IFCModelWG_Contexts.hxx>
#include <IFCWG_Helper.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelG_WriterHelper.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;
class ModelData_SceneGraphElement;

namespace internal {

class Base_RWInfo;
class IFC_WriterParametersImpl;
class IFCWG_ModelBuilder;
class IFC4Schema_IfcAxis2Placement3D;
class IFC4Schema_IfcBuildingElementProxy;
class IFC4Schema_IfcElementAssembly;
class IFC4Schema_IfcObjectDefinition;
class IFC4Schema_IfcProduct;
class IFC4Schema_IfcRelAggregates;
class IFC4Schema_IfcRelContainedInSpatialStructure;
class IFC4Schema_IfcRelationship;
class IFC4Schema_IfcShapeRepresentation;

//! Turns a model's scene graph into the IFC4 product structure: one project
//! aggregating one building, an element assembly per assembly occurrence
//! and a building element proxy per part occurrence, each instance an
//! aggregation, placements chained through local placements. A part's
//! geometry is converted once; its occurrences show it through mapped
//! items. Everything made is reachable from the model builder's roots.
class VELTO_EXPORT IFCModelWG_ProductStructureConverter
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation> RepresentationPtr;
    typedef std::vector<RepresentationPtr>                           RepresentationList;
    typedef boost::intrusive_ptr<IFC4Schema_BaseEntity>              EntityPtr;

    //! Makes the frame: project, building, their aggregation and the
    //! building's containment, the first two roots of a new model builder.
    explicit IFCModelWG_ProductStructureConverter (const std::shared_ptr<IFC_WriterParametersImpl>& theParameters);
    ~IFCModelWG_ProductStructureConverter();

    IFCModelWG_ProductStructureConverter (const IFCModelWG_ProductStructureConverter&) = delete;
    IFCModelWG_ProductStructureConverter& operator= (const IFCModelWG_ProductStructureConverter&) = delete;

    //! Converts each listed part once. False when two entries share a part.
    bool MapParts (const ModelG_WriterHelper::NamedPartList& theParts, const std::shared_ptr<Base_RWInfo>& theRWInfo);

    //! Gives thePart its shape representations and registers theFurther
    //! (styles, layers) as roots; a part that has its entry keeps it.
    //! False in that case.
    bool AddPart (const ModelData_Part&           thePart,
                  const RepresentationList&       theRepresentations,
                  const std::vector<EntityPtr>&   theFurther = std::vector<EntityPtr>());

    void VisitEnter (const ModelData_Assembly& theAssembly);
    void VisitLeave (const ModelData_Assembly& theAssembly);
    void VisitEnter (const ModelData_Instance& theInstance);
    void VisitLeave (const ModelData_Instance& theInstance);
    void operator() (const ModelData_Part& thePart);

    const IFCModelWG_Contexts& Contexts() const { return myContexts; }

    //! The builder once the visit is over; an empty containment of the
    //! building is no root of it.
    std::shared_ptr<IFCWG_ModelBuilder> TakeModelBuilder();

private:
    void CreateInfrastructure();

    boost::intrusive_ptr<IFC4Schema_IfcElementAssembly>      Map (const ModelData_Assembly& theAssembly);
    boost::intrusive_ptr<IFC4Schema_IfcRelationship>         Map (const ModelData_Instance& theInstance);
    boost::intrusive_ptr<IFC4Schema_IfcBuildingElementProxy> Map (const ModelData_Part& thePart);

    //! The element made for theProduct joins the relationship at the top:
    //! the building's containment at top level, else the instance's
    //! aggregation.
    void Relate (const boost::intrusive_ptr<IFC4Schema_IfcProduct>& theProduct);

    //! The name of the element made for theElement: that of the instance
    //! referring to it when there is one and it is not empty.
    Base_UTF16String NameOf (const ModelData_SceneGraphElement& theElement) const;

    void ConvertPropertyTable (const ModelData_SceneGraphElement&                     theElement,
                               const boost::intrusive_ptr<IFC4Schema_IfcObjectDefinition>& theObject);

    void InitUnits();

    //! Converts thePart under theName (for messages) and adds its entry;
    //! false when it has one.
    bool ConvertPart (const ModelData_Part& thePart, const Base_UTF16String& theName);

    //! The representations of thePart, converted when the part list lacked it.
    const RepresentationList& Representations (const ModelData_Part& thePart);

private:
    std::shared_ptr<IFCWG_ModelBuilder>                                      myModelBuilder;
    std::shared_ptr<IFCWG_Helper::UnitsPack>                                 myUnitsPack;
    IFCModelWG_Contexts                                                      myContexts;
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcProduct>>                 myProducts;
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcRelationship>>            myRelationships;
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D>>        myPlacements;
    //! Per open instance: its name, and the product of the scales of the
    //! instances open down to it (placements carry no scale: the mapped
    //! items' operator does, and nested translations are scaled with it).
    std::vector<Base_UTF16String>                                            myInstanceNames;
    std::vector<double>                                                      myScales;
    boost::intrusive_ptr<IFC4Schema_IfcRelContainedInSpatialStructure>       myContainment;
    std::shared_ptr<IFC_WriterParametersImpl>                                myParameters;
    std::unordered_map<ModelData_BaseObject, RepresentationList, ModelData_BaseObjectHash> myPartRepresentations;
    std::shared_ptr<Base_RWInfo>                                             myRWInfo;
};

} // namespace internal
} // namespace velto

#endif
