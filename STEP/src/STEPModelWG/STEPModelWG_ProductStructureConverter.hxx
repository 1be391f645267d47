#ifndef _STEPModelWG_ProductStructureConverter_HeaderFile
#define _STEPModelWG_ProductStructureConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Part.hxx>
#include <STEPModelWG_Contexts.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPWG_Helper.hxx>
#include <STEPModelWG_InstanceConversionResult.hxx>
#include <STEPModelWG_ProductConversionResult.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TCollection_ExtendedString.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/spin_mutex.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace velto {
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_SceneGraphElement;

namespace internal {

class STEP_WriterParametersImpl;
class STEPSchema_Axis2Placement3d;
class STEPSchema_ProductDefinitionShape;
class STEPModelWG_ExternalReference;
class STEPSchema_RepresentationContext;
class STEPWG_ModelBuilder;

//! Turns a model's scene graph into STEP product structure for one
//! transfer: the parts in parallel first, then assemblies and instances in
//! one walk on the calling thread, each result handed to the builder of the
//! file that holds it.
class VELTO_EXPORT STEPModelWG_ProductStructureConverter
{
public:
    typedef std::pair<ModelData_Part, TCollection_ExtendedString>                       NamedPart;
    typedef std::vector<NamedPart, NCollection_StdAllocator<NamedPart>>                  PartList;
    typedef std::shared_ptr<STEPModelWG_BaseConversionResult>                           ResultPtr;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>>           ShapeRepresentationList;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>                    EntityList;

    explicit STEPModelWG_ProductStructureConverter (const std::shared_ptr<STEP_WriterParametersImpl>& theParameters);
    ~STEPModelWG_ProductStructureConverter();

    Base_ProgressStatus& ProgressStatus() { return myStatus; }

    //! Converts every part once; false when a cancellation left some part
    //! without a result.
    bool MapParts (const PartList& theParts, const std::shared_ptr<Base_RWInfo>& theRWInfo);

    //! The part's result from MapParts (null for a part that has none), a new
    //! assembly result, a new instance result (null without a referenced
    //! element).
    ResultPtr Map (const ModelData_Part& thePart);
    ResultPtr Map (const ModelData_Assembly& theAssembly);
    ResultPtr Map (const ModelData_Instance& theInstance);

    std::shared_ptr<STEPModelWG_ProductConversionResult> MapProduct (const ModelData_SceneGraphElement&                           theElement,
                                                                     const ShapeRepresentationList&                               theRepresentations,
                                                                     const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext);

    //! The referring group of a product written into a file of its own; it
    //! is named later (NameExternalFiles), in a fixed order.
    std::shared_ptr<STEPModelWG_ExternalReference> CreateExternalReference (
        const ModelData_SceneGraphElement&                             theElement,
        const boost::intrusive_ptr<STEPSchema_ProductDefinition>&      theDefinition,
        const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
        const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext) const;

    //! A plain file name for the element, unique over every name given in
    //! this transfer ("_2", "_3", ... until free).
    Base_UTF16String GenerateFileName (const ModelData_SceneGraphElement& theElement);

    //! Names the external files of the parts, in the order of theParts, so
    //! that names do not follow the threads.
    void NameExternalFiles (const PartList& theParts);

    //! A builder whose first root is the shared protocol definition.
    std::shared_ptr<STEPWG_ModelBuilder> CreateNewModel (const Base_UTF16String& theName) const;

    const std::shared_ptr<STEPWG_ModelBuilder>& RootBuilder() const { return myRootBuilder; }

    //! False at the top of the walk: an instance there has no parent and
    //! stands for its referenced element.
    bool HasOpenAssembly() const { return !myAssemblyStack.empty(); }

    // The walk (see the visitor): each product result new to the walk goes
    // to the builder on top of the model stack.
    void operator() (const ModelData_Part& thePart, const ResultPtr& theResult, bool theIsNew);
    void VisitEnter (const ModelData_Assembly& theAssembly, const ResultPtr& theResult, bool theIsNew);
    void VisitLeave (const ModelData_Assembly& theAssembly, const ResultPtr& theResult);
    void VisitEnter (const ModelData_Instance& theInstance, const ResultPtr& theResult, bool theIsNew);
    void VisitLeave (const ModelData_Instance& theInstance, const ResultPtr& theResult);

private:
    STEPModelWG_ProductStructureConverter (const STEPModelWG_ProductStructureConverter&) = delete;
    STEPModelWG_ProductStructureConverter& operator= (const STEPModelWG_ProductStructureConverter&) = delete;

    void Visit (const std::shared_ptr<STEPModelWG_ProductConversionResult>& theResult, bool theIsNew);

    //! The units of property values, made on the first table.
    void InitUnits() const;

    //! Appends the entities of the element's property table.
    void ConvertPropertyTable (const ModelData_SceneGraphElement&                             theElement,
                               const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
                               const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext,
                               STEPModelWG_Helper::EntityList&                                theEntities) const;
    void AddToCurrentModel (const STEPModelWG_BaseConversionResult& theResult);
    void TryAddToCurrentModel (STEPModelWG_ExternalReference& theReference);

    typedef tbb::concurrent_unordered_map<ModelData_Part, ResultPtr, ModelData_BaseObjectHash> PartResultMap;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_Axis2Placement3d>>                     PlacementList;

private:
    std::shared_ptr<STEPWG_ModelBuilder>                               myRootBuilder;
    Base_ProgressStatus                                                myStatus;
    STEPModelWG_Contexts                                               myContexts;
    std::shared_ptr<STEP_WriterParametersImpl>                         myParameters;
    std::shared_ptr<Base_RWInfo>                                       myRWInfo;
    mutable std::shared_ptr<STEPWG_Helper::UnitsPack>                  myUnits;
    mutable tbb::spin_mutex                                            myUnitsMutex;
    PartResultMap                                                      myPartResults;
    std::vector<std::shared_ptr<STEPWG_ModelBuilder>>                  myModelStack;
    std::vector<PlacementList>                                         myPlacementStack;
    std::vector<std::shared_ptr<STEPModelWG_ProductConversionResult>>  myAssemblyStack;
    std::shared_ptr<STEPModelWG_InstanceConversionResult>              myCurrentInstance;
    unsigned int                                                       myInstanceCounter;
    std::set<Base_UTF16String>                                         myFileNames;
    tbb::spin_mutex                                                    myFileNameMutex;
};

} // namespace internal
} // namespace velto

#endif
