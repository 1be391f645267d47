#ifndef _GLTFModelWG_SceneGraphConverter_HeaderFile
#define _GLTFModelWG_SceneGraphConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <GLTFBase_Document.hxx>
#include <GLTFModelWG_AppearanceAccumulator.hxx>
#include <GLTFModelWG_GeometryMap.hxx>
#include <GLTFModelWG_Helper.hxx>
#include <GLTFModelWG_SceneGraphCache.hxx>

#include <memory>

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
//! per triangle set of a part with several), every mesh of a set sharing
//! its accessors. Lengths are written in metres.
class VELTO_EXPORT GLTFModelWG_SceneGraphConverter
{
public:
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

    //! Moves the nodes into the document and adds the default scene.
    bool AddNodesToDocument();

    std::shared_ptr<GLTFBase_Node> CreateNode (const std::string& theName);
    void                           AddNode (const std::shared_ptr<GLTFBase_Node>& theNode);
    void                           AddNodeGeometry (const ModelData_PolyVertexSet& theSet, GLTFBase_Node& theNode);

    const GLTFModelWG_GeometryMap& GeometryMap() const { return myGeometryMap; }

private:
    ModelData_PolyRepresentation SelectedRepresentation (const ModelData_Part& thePart) const;

private:
    const Base_ProgressStatus&        myStatus;
    GLTFBase_WriterContext&           myContext;
    GLTFModelWG_SceneGraphCache       myCache;
    GLTFBase_Scene                    myScene;
    GLTFModelWG_GeometryMap           myGeometryMap;
    GLTFModelWG_AppearanceAccumulator myAppearances;
    const GLTF_WriterParameters&      myParameters;
    double                            myScale;
};

} // namespace internal
} // namespace velto

#endif
