#ifndef _ModelPrs_DisplayerApplier_HeaderFile
#define _ModelPrs_DisplayerApplier_HeaderFile

#include <ModelPrs_Displayer.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <atomic>
#include <cstdint>
#include <memory>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_Part;
class ModelData_RepresentationSelector;
class ModelData_Transformation;

//! Shows a model, elements or a placed part without scene nodes: for each
//! part occurrence it finds (or makes) the interactive objects, meshes what
//! lacks triangles, computes the presentation and hands the objects to a
//! displayer. Parts are prepared in parallel; one part never twice at once.
class VELTO_EXPORT ModelPrs_DisplayerApplier
{
public:
    typedef ModelPrs_Displayer::ObjectList ObjectList;
    typedef ModelPrs_Displayer::PathType   PathType;
    typedef std::list<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement> > ElementList;

    //! Remembers the objects made for a selector and a path. Its two calls
    //! never run at the same time within one Apply.
    class VELTO_EXPORT RepresentationCache
    {
    public:
        virtual ~RepresentationCache() {}

        //! The objects saved for the path, or an empty list.
        virtual ObjectList InteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                               const PathType& thePath) const = 0;

        virtual void SaveInteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                             const PathType& thePath,
                                             const ObjectList& theObjects) = 0;

        //! A hash of the path by the identity of its elements (0 when empty).
        static uint64_t HashValue (const PathType& thePath);
    };

    struct DisplayParams
    {
        std::shared_ptr<ModelData_RepresentationSelector> Selector;
        ModelPrs_Displayer*                               Displayer = nullptr;
        RepresentationCache*                              Cache     = nullptr;
        const Base_ProgressStatus*                        ProgressStatus = nullptr; //!< must not be null
        ModelPrs_DisplayMode                              DisplayMode = ModelPrs_DM_Shaded;
        ModelAlgo_BRepMesherParameters                    MesherParameters;
        //! Where given, the faces the display meshed are added to: those
        //! the mesher left without a mesh (they are not drawn).
        std::atomic<size_t>*                              UnmeshedFaces = nullptr;
    };

    static void Apply (const ElementList& theElements,
                       const ElementList& theAncestors,
                       const DisplayParams& theParams,
                       bool theConcurrent,
                       bool thePerBody);
    static void Apply (const ModelData_SceneGraphElement& theElement,
                       const ElementList& theAncestors,
                       const DisplayParams& theParams,
                       bool theConcurrent,
                       bool thePerBody);
    static void Apply (const ModelData_SceneGraphElement& theElement,
                       const DisplayParams& theParams,
                       bool theConcurrent,
                       bool thePerBody);

    //! An identity shows the part itself; any other placement a new unnamed
    //! instance of it, which then heads every path.
    static void Apply (const ModelData_Part& thePart,
                       const ModelData_Transformation& theTransformation,
                       const DisplayParams& theParams,
                       bool theConcurrent,
                       bool thePerBody);
    static void Apply (const ModelData_Model& theModel,
                       const DisplayParams& theParams,
                       bool theConcurrent,
                       bool thePerBody);

    //! Live items of the parallel run per thread.
    static size_t TokensPerThread() { return 4; }
};

} // namespace velto

#endif
