#ifndef _JTWGTopo_ModelBuilder_HeaderFile
#define _JTWGTopo_ModelBuilder_HeaderFile

#include <JTWGTopo_PartTarget.hxx>

#include <JTBase_Model.hxx>
#include <JTBase_Units.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTE_BaseAttributeData.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTE_VertexShapeNodeElement.hxx>

#include <ModelData_Appearance.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Trsf.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class JTE_GroupNodeElement;
class JTWGMesh_ShapeNodeTarget;

//! Fills one JT model (one output file): its header and scene graph, the
//! object ids, names, properties and late-loaded segments of its nodes, the
//! child models of the elements that go into files of their own, and the
//! root partition's boxes and counts. Used by one thread.
class VELTO_EXPORT JTWGTopo_ModelBuilder
{
public:
    typedef JTE_PropertyProxyMetaDataElement::PropertyList              PropertyList;
    typedef std::vector<opencascade::handle<JTE_BaseAttributeData> >    AttributeList;
    typedef std::unordered_map<std::string, int>                        CounterMap;

    //! The first builder of a write.
    JTWGTopo_ModelBuilder (bool theIsAssembly, bool theHasExtraAssemblyNode, JTBase_Units theUnits, const TCollection_ExtendedString& theName);

    //! A builder of a child model: the parent's settings, units and file
    //! names.
    JTWGTopo_ModelBuilder (bool theIsAssembly, const JTWGTopo_ModelBuilder& theParent);

    JTWGTopo_ModelBuilder (const JTWGTopo_ModelBuilder&)            = delete;
    JTWGTopo_ModelBuilder& operator= (const JTWGTopo_ModelBuilder&) = delete;

    //! A new model with its scene graph and root partition; the first
    //! element takes theLastObjectId + 1.
    const std::shared_ptr<JTBase_Model>& CreateNewModel (int theVersion, int theLastObjectId = -1);

    //! A new model holding theNode of theSource with everything below it:
    //! the same elements, their property atoms and late-loaded segments.
    static std::shared_ptr<JTBase_Model> CreateNewModel (const JTBase_Model& theSource, const JTE_MetaDataNodeElement& theNode);

    //! A partition node referring to a new child model (a file of its own);
    //! theChild receives its builder. Not connected.
    opencascade::handle<JTE_PartitionNodeElement> CreatePartition (const TCollection_ExtendedString&       theName,
                                                                   bool                                    theIsAssembly,
                                                                   boost::shared_ptr<JTWGTopo_ModelBuilder>& theChild);

    //! A further partition node of this model referring to a child model
    //! made elsewhere in the tree.
    opencascade::handle<JTE_PartitionNodeElement> ClonePartition (const std::shared_ptr<JTBase_Model>& theChild);

    opencascade::handle<JTE_MetaDataNodeElement> CreateAssembly (const TCollection_ExtendedString& theName);
    opencascade::handle<JTE_PartNodeElement>     CreatePart (const opencascade::handle<JTWGTopo_PartTarget>& theTarget,
                                                             int                                           theDepth,
                                                             const TCollection_ExtendedString&             theName);
    opencascade::handle<JTE_InstanceNodeElement> CreateInstance (const TCollection_ExtendedString& theName, bool theUnspecifiedIfEmpty);

    opencascade::handle<JTE_MaterialAttributeElement>           CreateMaterial();
    opencascade::handle<JTE_LinestyleAttributeElement>          CreateLineStyle();
    opencascade::handle<JTE_GeometricTransformAttributeElement> CreateTransform (const gp_Trsf& theTransformation);

    //! The element joins the scene graph (graph elements, or property atoms
    //! for atoms) under its object id.
    void Add (const opencascade::handle<JTBase_Element>& theElement);
    void AddAtom (const opencascade::handle<JTBase_Element>& theAtom);
    void Add (const opencascade::handle<JTBase_DataSegment>& theSegment);

    static void AddToAssembly (const opencascade::handle<JTE_BaseNodeElement>& theNode, JTE_GroupNodeElement& theGroup);
    static void AttachToInstance (const opencascade::handle<JTE_BaseNodeElement>& theNode, JTE_InstanceNodeElement& theInstance);

    //! Names: "JT_PROP_NAME"; decorated by kind (".part;0;0:", ".asm;0;0:").
    void SetName (const JTBase_Element& theElement, const TCollection_ExtendedString& theName, bool theDecorate);
    void SetName (const JTBase_Element& theElement, const TCollection_ExtendedString& theName, bool theUnspecifiedIfEmpty, bool theDecorate);
    TCollection_ExtendedString Name (const JTBase_Element& theElement, bool theRemoveSuffix) const;
    bool IsPartInstance (const JTE_InstanceNodeElement& theInstance) const;

    //! The final name of an instance: its own or its child's, the kind and
    //! a count of the name's uses in this model.
    void DecorateInstanceName (const JTE_InstanceNodeElement& theInstance);

    void UpdateRoot (const JTE_BaseShapeNodeElement& theNode, int theDepth);
    void UpdateRoot (const JTE_PartitionNodeElement& theNode, int theDepth);
    void SyncUp (JTE_PartitionNodeElement& theTarget, const JTE_PartitionNodeElement& theChildRoot, int theDepth);

    bool HasOnlyRoot() const { return myLSG->GraphElements.size() == 1; }

    //! The one atom of theText in this model.
    opencascade::handle<JTE_StringPropertyAtomElement> StringElement (const TCollection_ExtendedString& theText);

    //! A (key, value) pair of strings on the element's property list (made
    //! when it has none).
    void AddProperty (const JTBase_Element& theElement, const TCollection_ExtendedString& theKey, const TCollection_ExtendedString& theValue);

    //! The element's meta data, or none.
    static opencascade::handle<JTE_PropertyProxyMetaDataElement> FindProperty (const std::shared_ptr<JTBase_Model>& theModel,
                                                                               const JTBase_Element&                theElement);
    //! The element's meta data, made when missing.
    opencascade::handle<JTE_PropertyProxyMetaDataElement> FindOrCreateProperty (const JTBase_Element& theElement);

    opencascade::handle<JTDS_MetaDataSegment> AddEmptyMDS (const JTBase_Element& theElement);
    opencascade::handle<JTDS_MetaDataSegment> AddAssemblyMDS (const JTBase_Element& theElement) { return AddEmptyMDS (theElement); }
    opencascade::handle<JTDS_MetaDataSegment> AddPartMDS (const JTBase_Element& theElement);

    opencascade::handle<JTE_LateLoadedPropertyAtomElement> AddLateLoadedProperty (const opencascade::handle<JTBase_DataSegment>&          theSegment,
                                                                                  const JTBase_Element&                                   theElement,
                                                                                  const opencascade::handle<JTE_StringPropertyAtomElement>& theKey);

    void AddShape (const opencascade::handle<JTWGMesh_ShapeNodeTarget>& theTarget, JTE_GroupNodeElement& theGroup, int theDepth);
    void AddXTBRep (const opencascade::handle<JTDS_XTBRepSegment>& theSegment, const JTBase_Element& theElement);
    void AddCommonProperties (const JTBase_Element& theElement);

    //! The attributes made for an appearance in this model; null when none
    //! were made yet.
    AttributeList* FindAppearance (const ModelData_Appearance& theAppearance);
    AttributeList& AddAppearance (const ModelData_Appearance& theAppearance);

    const std::shared_ptr<JTBase_Model>&                  Model() const { return myModel; }
    const opencascade::handle<JTDS_LSG>&                  LSG() const { return myLSG; }
    const opencascade::handle<JTE_PartitionNodeElement>&  RootPartition() const { return myRootPartition; }
    const opencascade::handle<JTE_GroupNodeElement>&      TopNode() const { return myTopNode; }
    JTBase_Units                                          LengthUnits() const { return myLengthUnits; }
    bool                                                  IsAssembly() const { return myIsAssembly; }
    bool                                                  HasExtraAssemblyNode() const { return myHasExtraAssemblyNode; }

    //! The file names given so far in the whole tree of builders.
    const std::unordered_set<std::string>& FileNames() const { return *myFileNames; }

    static const TCollection_ExtendedString& NoName();
    static const TCollection_ExtendedString& UnspecifiedName();

private:
    int NextId() { return ++myLastObjectId; }

    //! A file name of its own in the tree for theBase: theBase.jt, then
    //! theBase_1.jt and so on, unique once made safe.
    TCollection_ExtendedString UniqueFileName (const TCollection_ExtendedString& theBase);

    //! The element's property list in the scene graph, made when missing.
    JTDS_LSG::PairList& Properties (const JTBase_Element& theElement);

private:
    struct AppearanceHash
    {
        size_t operator() (const ModelData_Appearance& theAppearance) const { return std::hash<const void*>() (theAppearance.Impl()); }
    };

    bool                                                                 myWriteGeneratorName;
    std::unordered_map<ModelData_Appearance, AttributeList, AppearanceHash> myAppearanceCache;
    int                                                                  myFileVersion;
    TCollection_ExtendedString                                           myModelName;
    std::unordered_map<std::u16string, opencascade::handle<JTE_StringPropertyAtomElement> > myStringAtoms;
    CounterMap                                                           myInstanceNameCounters;
    std::shared_ptr<CounterMap>                                          myFileNameCounters;
    std::shared_ptr<std::unordered_set<std::string> >                    myFileNames;
    std::unordered_set<const JTBase_Element*>                            myAddedAttributes;
    std::shared_ptr<JTBase_Model>                                        myModel;
    TCollection_ExtendedString                                           myApplicationName;
    opencascade::handle<JTDS_LSG>                                        myLSG;
    opencascade::handle<JTE_PartitionNodeElement>                        myRootPartition;
    opencascade::handle<JTE_GroupNodeElement>                            myTopNode;
    int                                                                  myLastObjectId;
    bool                                                                 myIsAssembly;
    bool                                                                 myIsRootStatisticsSet;
    bool                                                                 myHasExtraAssemblyNode;
    JTBase_Units                                                         myLengthUnits;
};

} // namespace internal
} // namespace velto

#endif
