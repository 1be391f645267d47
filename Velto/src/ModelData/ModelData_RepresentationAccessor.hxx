#ifndef _ModelData_RepresentationAccessor_HeaderFile
#define _ModelData_RepresentationAccessor_HeaderFile

#include <ModelData_Part.hxx>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_Representation;
class ModelData_SceneGraphElement;

namespace internal {

class ModelData_RepresentationAccessorImpl;
class ModelData_SceneGraphElementFilter;

//! Loads representations in the background, at low priority, while a
//! foreground thread visits them: the foreground finds loaded whatever the
//! background reached first, and waits (blocked) for a background visit of
//! the same representation that is under way. Destroying the accessor waits
//! for the background work.
class VELTO_EXPORT ModelData_RepresentationAccessor
{
public:
    //! Reads the concurrency setting: without it, Spawn does nothing and
    //! Visit just visits.
    ModelData_RepresentationAccessor();
    ~ModelData_RepresentationAccessor();

    ModelData_RepresentationAccessor (const ModelData_RepresentationAccessor&) = delete;
    ModelData_RepresentationAccessor& operator= (const ModelData_RepresentationAccessor&) = delete;

    //! Starts a background pass and returns at once. The root and the filter
    //! must outlive the accessor.
    void Spawn (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter, int theMask);
    void Spawn (const ModelData_SceneGraphElement& theElement,
                const ModelData_SceneGraphElementFilter& theFilter,
                int theMask);

    //! Visits the representation in the foreground. True when this call
    //! recorded it first or it had been visited before.
    bool Visit (const ModelData_Representation& theRep, ModelData_Part::RepresentationVisitor& theVisitor);

private:
    std::shared_ptr<ModelData_RepresentationAccessorImpl> myImpl;
};

} // namespace internal
} // namespace velto

#endif
