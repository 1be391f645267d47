#ifndef _IGESModelG_ProductStructureConverter_HeaderFile
#define _IGESModelG_ProductStructureConverter_HeaderFile

#include <IGES_ReaderParameters.hxx>
#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_SortedData.hxx>

#include <ModelG_BaseBuilder.hxx>

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace velto {

class ModelData_Model;

namespace internal {

class IGESBase_Model;
class IGESSchema_Group;
class IGESSchema_SingularSubfigureInstance;
class IGESSchema_SubfigureDefinition;

//! Turns subfigure instances into instances, subfigure definitions and
//! groups into parts (geometry only) or assemblies (with structure members),
//! and loose roots into parts: one per solid and per point, one for all
//! loose surfaces, one for all loose curves. Every part gets a lazy B-rep
//! provider; names, colours, layers and properties go onto the elements.
class VELTO_EXPORT IGESModelG_ProductStructureConverter
{
public:
    typedef ModelG_BaseBuilder::TargetHandle TargetHandle;

    //! Nesting of structures deeper than this is cut, at ERROR: no file
    //! needs it, and it bounds the walk's stack. A level of a model is a
    //! subfigure instance and its definition: the 1,025 levels the STEP,
    //! Collada and JT readers read, so that a model any of them read,
    //! written as IGES, is read back whole.
    static constexpr size_t MaxDepth = 2 * 1025 + 1;

    IGESModelG_ProductStructureConverter (const std::shared_ptr<IGESBase_Model>&                          theModel,
                                          ModelG_BaseBuilder&                                             theBuilder,
                                          ModelData_Model&                                                theTarget,
                                          const IGES_ReaderParameters&                                    theParameters,
                                          const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers);

    //! Converts each structure root and what it holds. A definition met
    //! again is shared; one that holds itself is cut with a warning.
    void ConvertStructures (const IGESBase_SortedData::EntityList& theRoots);

    //! The parts of the roots that are no structures.
    void CreatePartFromSortedData (const IGESBase_SortedData& theRoots);

    TargetHandle CreatePartFromStructure (const IGESSchema_BaseEntity* theEntity, const std::shared_ptr<IGESBase_SortedData>& theData);

    void ConvertAttributes (TargetHandle& theTarget, const IGESSchema_BaseEntity& theEntity);

private:
    //! Enters the structure entity under the builder's current element.
    void Visit (const IGESSchema_BaseEntity& theEntity);

    TargetHandle Map (const IGESSchema_SingularSubfigureInstance& theInstance);
    TargetHandle MapComposite (const IGESSchema_BaseEntity& theEntity, const IGESSchema_Vector<IGESSchema_EntityPtr>& theMembers,
                               bool& theIsAssembly);

    std::shared_ptr<IGESBase_Model>                                  myModel;
    ModelG_BaseBuilder&                                              myBuilder;
    ModelData_Model&                                                 myTarget;
    IGES_ReaderParameters                                            myParameters;
    std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>         myLayers;
    std::unordered_map<const IGESSchema_BaseEntity*, TargetHandle>   myMemo;
    std::unordered_set<const IGESSchema_BaseEntity*>                 myPath;
    size_t                                                           myDepth;
};

} // namespace internal
} // namespace velto

#endif
