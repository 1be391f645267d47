#ifndef _ModelPrs_InteractiveObjectFactory_HeaderFile
#define _ModelPrs_InteractiveObjectFactory_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <AIS_InteractiveObject.hxx>

#include <vector>

namespace velto {
class ModelData_PolyVertexSet;
class ModelData_Representation;

//! Turns a model representation, as it is placed in the scene graph, into the
//! kernel interactive objects the scene displays.
class VELTO_EXPORT ModelPrs_InteractiveObjectFactory
{
public:
    //! The elements from the model's root down to the part that owns the
    //! representation; entries may be null.
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement> > PathType;

    typedef std::vector<Handle (AIS_InteractiveObject), Base_Allocator<Handle (AIS_InteractiveObject)> > ObjectList;

    //! With theSplit, one object per body or vertex set, else one for the
    //! representation; an object is wrapped in a connection when the path
    //! places it. Entries may be null.
    static ObjectList DoCreate (const ModelData_Representation& theRep, const PathType& thePath, bool theSplit);

    //! The object of one vertex set with its own appearance; null for a null set.
    static Handle (AIS_InteractiveObject) Create (const ModelData_PolyVertexSet& theSet);
};

} // namespace velto

#endif
