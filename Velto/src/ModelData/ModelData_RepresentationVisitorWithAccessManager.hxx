#ifndef _ModelData_RepresentationVisitorWithAccessManager_HeaderFile
#define _ModelData_RepresentationVisitorWithAccessManager_HeaderFile

#include <ModelData_RepresentationVisitorDecorator.hxx>

#include <atomic>

namespace velto {
namespace internal {

class ModelData_RepresentationAccessorManager;

//! The background side of a representation accessor: visits a
//! representation only when no other visit has recorded it, and backs off
//! (skips the next parts of its pass) when the foreground had to wait for
//! it. The counts are shared by all workers of one pass.
class VELTO_EXPORT ModelData_RepresentationVisitorWithAccessManager : public ModelData_RepresentationVisitorDecorator
{
public:
    ModelData_RepresentationVisitorWithAccessManager (ModelData_Part::RepresentationVisitor& theVisitor,
                                                      ModelData_RepresentationAccessorManager& theManager)
        : ModelData_RepresentationVisitorDecorator (theVisitor),
          myManager (&theManager),
          myContentionCount (0),
          mySkipCount (0)
    {
    }

    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;

    void TryVisit (const ModelData_Representation& theRep);

    //! The foreground waited for this pass: skip the next parts, twice as
    //! many as contentions so far, at most four.
    void NotifyAboutContention();

    //! True when the next part is to be skipped (and the skip is used up).
    bool ConsumeSkip();

    int ContentionCount() const { return myContentionCount.load(); }

private:
    ModelData_RepresentationAccessorManager* myManager;
    std::atomic<int>                         myContentionCount;
    std::atomic<int>                         mySkipCount;
};

} // namespace internal
} // namespace velto

#endif
