#ifndef _ModelAlgo_SceneGraphConverter_HeaderFile
#define _ModelAlgo_SceneGraphConverter_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace velto {

class Base_ProgressStatus;
class Base_UTF16String;
class ModelAlgo_BRepMesherParameters;
class ModelData_Assembly;
class ModelData_BRepRepresentation;
class ModelData_Part;
class ModelData_Model;
class ModelData_SceneGraphElement;

class ModelData_RepresentationSelector;

namespace internal {

class Base_WriterParametersImpl;
class ModelData_SceneGraphElementFilter;
class X3DBase_Document;
class X3DBase_SceneGraph;

//! Conversions between the scene graph and its two geometric forms: a model
//! or an element flattened into one kernel shape with instance placements or
//! into one X3D scene graph, and a kernel shape or an X3D scene graph turned
//! into scene-graph elements with shared sub-structures as shared parts.
//! Parts also get lazily converted representations: polygons that mesh their
//! B-rep, or a B-rep built from their polygons.
class VELTO_EXPORT ModelAlgo_SceneGraphConverter
{
public:
    //! The B-rep geometry of the accepted parts, placed (B-rep providers are
    //! fed first, in parallel when asked). A compound for several roots.
    static TopoDS_Shape ConvertToShape (const ModelData_SceneGraphElement& theElement,
                                        const ModelData_SceneGraphElementFilter& theFilter,
                                        velto::Base_ProgressStatus& theStatus,
                                        bool theParallel);
    static TopoDS_Shape ConvertToShape (const ModelData_Model& theModel,
                                        const ModelData_SceneGraphElementFilter& theFilter,
                                        velto::Base_ProgressStatus& theStatus,
                                        bool theParallel);
    static TopoDS_Shape ConvertToShape (const ModelData_Model& theModel, bool theParallel);
    //! As above, what a writer of B-reps writes: a part without B-rep gives
    //! the B-rep built from the polygons theMeshSelector picks (see
    //! BRepForWriting), the model itself staying as it is.
    static TopoDS_Shape ConvertToShape (const ModelData_Model& theModel,
                                        const ModelData_SceneGraphElementFilter& theFilter,
                                        const std::shared_ptr<ModelData_RepresentationSelector>& theMeshSelector,
                                        velto::Base_ProgressStatus& theStatus,
                                        bool theParallel);

    //! The polygonal geometry of the accepted parts as one X3D scene graph
    //! (empty when there is none): parts without polygons but with a B-rep
    //! are meshed (fine granularity) first, and the representations the
    //! selector picks are fed, in parallel over parts when asked. The nodes
    //! of the model's polygonal representations are placed in the scene
    //! graph, not copied, and receive names, metadata and appearances.
    static std::shared_ptr<X3DBase_SceneGraph> ConvertToPoly (const ModelData_Model& theModel,
                                                              const ModelData_SceneGraphElementFilter& theFilter,
                                                              velto::Base_ProgressStatus& theStatus,
                                                              bool theParallel,
                                                              const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);
    static std::shared_ptr<X3DBase_SceneGraph> ConvertToPoly (const ModelData_Model& theModel,
                                                              bool theParallel,
                                                              const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);
    //! Any polygonal level of detail.
    static std::shared_ptr<X3DBase_SceneGraph> ConvertToPoly (const ModelData_Model& theModel, bool theParallel);
    //! What the scene writers format: ConvertToPoly with the concurrency and
    //! representation choice of theParameters, and with theSaveViewpoint a
    //! Viewpoint that shows the whole model at the end of the scene. Null
    //! when the model gives no scene.
    static opencascade::handle<X3DBase_Document> ConvertToPolyDocument (const ModelData_Model& theModel,
                                                                        const ModelData_SceneGraphElementFilter& theFilter,
                                                                        velto::Base_ProgressStatus& theStatus,
                                                                        const Base_WriterParametersImpl& theParameters,
                                                                        bool theSaveViewpoint);

    //! Adds the X3D scene as a root of the model: a node used several times
    //! becomes one shared element, a Transform an instance, a group with
    //! groups an assembly, a group of shapes (or a shape) a part with one
    //! polygonal representation; a Switch gives its chosen child and an LOD
    //! its most detailed level. Nothing is added when nothing converts.
    static void AddPoly (const X3DBase_SceneGraph& theScene, ModelData_Model& theModel);

    //! Elements for a kernel shape: every distinct oriented, unlocated shape
    //! becomes one element, a located one an instance of it; a compound an
    //! assembly unless it holds a single group of leaves. With theCopy the
    //! parts get copies of the geometry. Returns the element added (null for
    //! a null shape).
    static ModelData_SceneGraphElement AddShape (const TopoDS_Shape& theShape, ModelData_Assembly& theAssembly, bool theCopy);
    static ModelData_SceneGraphElement AddShape (const TopoDS_Shape& theShape, ModelData_Model& theModel, bool theCopy);

    //! Gives a part that has a B-rep (and no polygonal representation yet,
    //! unless theForce) a polygonal representation named theName that meshes
    //! the B-rep with the parameters when it is first read. The element and
    //! model forms treat every distinct part once, on the calling thread.
    static void CreatePolyForBRep (ModelData_Part& thePart, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);
    static void CreatePolyForBRep (const ModelData_SceneGraphElement& theElement,
                                   const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);
    static void CreatePolyForBRep (const ModelData_Model& theModel,
                                   const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);

    //! The B-rep a writer of B-reps writes for the part: its own; else, where
    //! the selector picks a polygonal representation, one built from it when
    //! first read, which only the caller holds. The part is left as it is,
    //! so that later writers of the same model see the model the user gave.
    //! Null when there is neither.
    static ModelData_BRepRepresentation BRepForWriting (const ModelData_Part& thePart,
                                                        const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    //! Gives a part without B-rep whose selected representation is polygonal a
    //! B-rep representation named theName, built from the polygons when it
    //! is first read. The element and model forms treat every distinct part
    //! once, on the calling thread.
    static void CreateBRepForPoly (ModelData_Part& thePart,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const Base_UTF16String& theName);
    static void CreateBRepForPoly (const ModelData_SceneGraphElement& theElement,
                                   const ModelData_SceneGraphElementFilter& theFilter,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const Base_UTF16String& theName);
    static void CreateBRepForPoly (const ModelData_Model& theModel,
                                   const ModelData_SceneGraphElementFilter& theFilter,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const Base_UTF16String& theName);
};

} // namespace internal
} // namespace velto

#endif
