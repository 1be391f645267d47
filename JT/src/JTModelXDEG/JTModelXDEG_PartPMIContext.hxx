#ifndef _JTModelXDEG_PartPMIContext_HeaderFile
#define _JTModelXDEG_PartPMIContext_HeaderFile

#include <JTModelXDEG_BasePMIContext.hxx>

#include <ModelData_PMITable.hxx>

#include <Standard_Handle.hxx>

#include <tbb/spin_mutex.h>

#include <unordered_map>
#include <vector>

namespace velto {

class ModelData_BRepRepresentation;

namespace internal {

class JTBase_Element;
class JTE_JTBRepElement;
class JTE_WireframeRepElement;
class JTE_XTBRepElement;
class JTModelXDEG_SubshapeProvider;
class ModelData_PMITableImpl;

//! The associations of one part's PMI (its own and its assemblies'), by
//! shape type and id, and the tables whose providers may still add some.
//! Tables of different assemblies may be fed on several threads at once:
//! recording takes the lock; resolution reads after every table was fed.
class VELTO_EXPORT JTModelXDEG_PartPMIContext : public JTModelXDEG_BasePMIContext
{
public:
    typedef std::vector<ModelData_PMIData>                         DataList;
    typedef std::unordered_map<int64_t, DataList>                  IdMap;
    typedef std::unordered_map<int, IdMap>                         AssociationMap;
    typedef std::vector<int32_t>                                   TagList;

    explicit JTModelXDEG_PartPMIContext (const ModelData_PMITable& theTable);

    void AddAssociation (const TCollection_ExtendedString& theLabel,
                         ModelData_ShapeType               theType,
                         int64_t                           theId,
                         const ModelData_PMIData&          theData) override;

    size_t NumberOfAssociations() const override;

    void AddPartPMITable (const ModelData_PMITable& theTable);

    //! Feeds every table of the list (which records the associations).
    void PrepareData() const;

    //! Attaches the recorded PMI to the sub-shapes of the converted element;
    //! false when nothing is recorded or the element is of no B-rep kind.
    bool ResolveAssociations (ModelData_BRepRepresentation&               theRep,
                              const JTModelXDEG_SubshapeProvider&         theProvider,
                              const opencascade::handle<JTBase_Element>& theElement);

    //! Attaches what is recorded under tag i to the shape at index i.
    void ResolveTagAssociations (ModelData_BRepRepresentation&       theRep,
                                 const JTModelXDEG_SubshapeProvider& theProvider,
                                 const TagList&                      theTags,
                                 ModelData_ShapeType                 theType) const;

    const AssociationMap& Associations() const { return myAssociations; }

private:
    bool DoResolveAssociations (ModelData_BRepRepresentation& theRep, const JTModelXDEG_SubshapeProvider& theProvider, const JTE_JTBRepElement& theElement);
    bool DoResolveAssociations (ModelData_BRepRepresentation& theRep, const JTModelXDEG_SubshapeProvider& theProvider, const JTE_WireframeRepElement& theElement);
    bool DoResolveAssociations (ModelData_BRepRepresentation& theRep, const JTModelXDEG_SubshapeProvider& theProvider, const JTE_XTBRepElement& theElement);

private:
    AssociationMap                        myAssociations;
    std::vector<ModelData_PMITableImpl*>  myTables; //!< not owned: the scene graph owns them
    mutable tbb::spin_mutex               myLock;
};

} // namespace internal
} // namespace velto

#endif
