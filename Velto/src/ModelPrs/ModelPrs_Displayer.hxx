#ifndef _ModelPrs_Displayer_HeaderFile
#define _ModelPrs_Displayer_HeaderFile

#include <ModelPrs_DisplayMode.hxx>

#include <Base_Allocator.hxx>

#include <list>
#include <vector>

namespace velto {

class ModelData_Representation;
class ModelData_SceneGraphElement;
class ModelPrs_View3dObject;

//! Receives the interactive objects of each part occurrence shown by
//! ModelPrs_DisplayerApplier. Never called twice at once, but from any
//! thread and in any order of the parts.
class VELTO_EXPORT ModelPrs_Displayer
{
public:
    typedef std::list<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject> >               ObjectList;
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement> > PathType;

    virtual ~ModelPrs_Displayer() {}

    //! theObjects may hold null entries; thePath leads from a root to the part.
    virtual void Display (const ObjectList& theObjects,
                          const ModelData_Representation& theRep,
                          const PathType& thePath,
                          ModelPrs_DisplayMode theMode) = 0;
};

} // namespace velto

#endif
