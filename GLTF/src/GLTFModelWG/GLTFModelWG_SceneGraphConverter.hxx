#ifndef _GLTFModelWG_SceneGraphConverter_HeaderFile
#define _GLTFModelWG_SceneGraphConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <GLTFBase_Document.hxx>
#include <GLTFModelWG_AppearanceAccumulator.hxx>
#include <GLTFModelWG_GeometryMap.hxx>
#include <GLTFModelWG_Helper.hxx>
#include <GLTFModelWG_SceneGraphCache.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_ExpansionBound.hxx>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace velto {

class GLTF_WriterParameters;
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;
class ModelData_PolyRepresentation;

namespace internal {

class GLTFBase_WriterContext;

//! Turns the model into the document's nodes, meshes and scene: the
//! triangle sets of every part are written once (MapParts), then the visit
//! of the model makes a node per assembly, instance and part occurrence (and
//! per triangle set of a part with several), and the occurrences of a set
//! with the same material share one mesh (and its accessors). glTF nodes
//! form a tree, so a shared subassembly is written once per path: past
//! THE_MAX_NODES nodes the conversion stops with an ERROR and fails, rather
//! than take gigabytes. Lengths are written in metres.
class VELTO_EXPORT GLTFModelWG_SceneGraphConverter
{
public:
    //! The most nodes one document gets: the bound of every writer that
    //! flattens instances.
    static constexpr size_t THE_MAX_NODES = ModelG_ExpansionBound::MaxNodes;

    GLTFModelWG_SceneGraphConverter (GLTFBase_WriterContext&      theContext,
                                     const GLTF_WriterParameters& theParameters,
                                     const Base_ProgressStatus&   theStatus);

    //! False when cancelled or when no part gave a triangle set.
    bool MapParts (const GLTFModelWG_Helper::PartList& theParts);

    bool VisitEnter (const ModelData_Assembly& theAssembly);
    void VisitLeave (const ModelData_Assembly& theAssembly);
    bool VisitEnter (const ModelData_Instance& theInstance);
    void VisitLeave (const ModelData_Instance& theInstance);
    void operator() (const ModelData_Part& thePart);

    //! The placement the nodes of the named roots take (the turn from the
    //! model's Z up to glTF's +Y up, ModelAlgo_UpAxis): a root node is placed
    //! by it rather than under a node of its own.
    void SetRootTurn (const ModelData_Transformation& theTurn, const std::unordered_set<const void*>& theRoots)
    {
        myRootTurn  = theTurn;
        myTurnRoots = theRoots;
    }

    //! Moves the nodes into the document and adds the default scene; false
    //! when the model expanded to more than THE_MAX_NODES nodes.
    bool AddNodesToDocument();

    //! True once the model expanded to more than THE_MAX_NODES nodes.
    bool IsTooLarge() const { return myIsTooLarge; }

    std::shared_ptr<GLTFBase_Node> CreateNode (const std::string& theName);
    void                           AddNode (const std::shared_ptr<GLTFBase_Node>& theNode);
    void                           AddNodeGeometry (const ModelData_PolyVertexSet& theSet, GLTFBase_Node& theNode);

    const GLTFModelWG_GeometryMap& GeometryMap() const { return myGeometryMap; }

    //! The appearances given materials, in the order their materials were made.
    const std::vector<ModelData_Appearance>& Appearances() const { return myAppearances.Converted(); }

private:
    ModelData_PolyRepresentation SelectedRepresentation (const ModelData_Part& thePart) const;

    //! False (with one ERROR) once the node budget is spent.
    bool HasRoom();

    //! The node of the instance just entered, named theName where it has no
    //! name of its own, for the element it places; null where the element
    //! is not placed by an instance just entered.
    GLTFBase_Node* TakeInstanceNode (const Base_UTF16String& theName);

private:
    const Base_ProgressStatus&        myStatus;
    GLTFBase_WriterContext&           myContext;
    GLTFModelWG_SceneGraphCache       myCache;
    GLTFBase_Scene                    myScene;
    GLTFModelWG_GeometryMap           myGeometryMap;
    GLTFModelWG_AppearanceAccumulator myAppearances;
    const GLTF_WriterParameters&      myParameters;
    double                            myScale;
    std::map<std::string, std::string> myMeshes; //!< mesh id by its primitive's accessors and material
    bool                               myIsTooLarge = false;
    GLTFBase_Node*                     myInstanceNode = nullptr; //!< the node of the instance just entered
    std::vector<bool>                  myAssemblyNodes;          //!< per assembly entered: it has a node of its own
    ModelData_Transformation           myRootTurn;
    std::unordered_set<const void*>    myTurnRoots;
};

} // namespace internal
} // namespace velto

#endif
