#ifndef _STEPG_DriverDispatcher_HeaderFile
#define _STEPG_DriverDispatcher_HeaderFile

#include <STEPG_Driver.hxx>
#include <STEPG_OwnLevelsVisitor.hxx>

#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

//! Walks one entity from its own class up through its supertypes until a
//! class with a driver is met, and runs that driver on the entity. The walk
//! enters nothing the entity references: an entity of a class without
//! driver may reference any part of the file.
class VELTO_EXPORT STEPG_DriverDispatcher : public STEPG_OwnLevelsVisitor<STEPG_DriverDispatcher>
{
public:
    STEPG_DriverDispatcher (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                            opencascade::handle<Standard_Transient>&        theResult,
                            Base_GDriverContext&                            theContext)
        : myEntity (theEntity), myResult (theResult), myContext (theContext) {}

    //! Runs the walk.
    void operator()();

    using STEPG_OwnLevelsVisitor<STEPG_DriverDispatcher>::VisitEnter;

#define STEPG_DISPATCHER_VISIT(X) bool VisitEnter (const STEPSchema_##X&) override;
    STEPG_DRIVER_CLASSES (STEPG_DISPATCHER_VISIT)
#undef STEPG_DISPATCHER_VISIT

private:
    //! Runs the driver of X when the bound entity is an X; the walk ends
    //! here either way, so entities that this one references are left alone.
    template <typename X>
    bool CallDriver();

    const boost::intrusive_ptr<Base_HandledObject>& myEntity;
    opencascade::handle<Standard_Transient>&        myResult;
    Base_GDriverContext&                            myContext;
};

} // namespace internal
} // namespace velto

#endif
