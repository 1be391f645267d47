#ifndef _ModelData_RepresentationAccessorImpl_HeaderFile
#define _ModelData_RepresentationAccessorImpl_HeaderFile

#include <ModelData_Part.hxx>
#include <ModelData_RepresentationAccessorManager.hxx>

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <functional>
#include <thread>

namespace velto {

class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! The state of a representation accessor: the records, the low-priority
//! background work and the concurrency flag.
class VELTO_EXPORT ModelData_RepresentationAccessorImpl
{
public:
    //! Runs background passes in an arena of low priority, so that they
    //! yield the workers to foreground work, and waits for all of them when
    //! destroyed.
    class VELTO_EXPORT ConcurrentVisitorSpawner
    {
    public:
        explicit ConcurrentVisitorSpawner (ModelData_RepresentationAccessorManager& theManager);
        ~ConcurrentVisitorSpawner();

        //! Runs the pass on a background thread; a pass picked up by the
        //! spawning thread itself (while it waits) does nothing.
        void Spawn (const std::function<void (ModelData_RepresentationAccessorManager&)>& thePass);

        void Wait();

    private:
        tbb::task_arena                          myArena;
        tbb::task_group                          myGroup;
        ModelData_RepresentationAccessorManager& myManager;
    };

public:
    explicit ModelData_RepresentationAccessorImpl (bool theConcurrent);
    ~ModelData_RepresentationAccessorImpl();

    void Spawn (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter, int theMask);
    void Spawn (const ModelData_SceneGraphElement& theElement,
                const ModelData_SceneGraphElementFilter& theFilter,
                int theMask);

    bool Visit (const ModelData_Representation& theRep, ModelData_Part::RepresentationVisitor& theVisitor);

private:
    ModelData_RepresentationAccessorManager myManager;
    ConcurrentVisitorSpawner                mySpawner;
    bool                                    myIsConcurrent;
};

} // namespace internal
} // namespace velto

#endif
