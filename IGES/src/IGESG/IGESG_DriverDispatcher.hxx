#ifndef _IGESG_DriverDispatcher_HeaderFile
#define _IGESG_DriverDispatcher_HeaderFile

#include <IGESBase_VoidEntityVisitor.hxx>
#include <IGESG_Driver.hxx>

#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

//! Runs the driver of the source entity's class. The visit never descends:
//! entities the source refers to are converted by its driver, on request.
class VELTO_EXPORT IGESG_DriverDispatcher : public IGESBase_VoidEntityVisitor<false>
{
public:
    IGESG_DriverDispatcher (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                            opencascade::handle<Standard_Transient>&        theResult,
                            Base_GDriverContext&                            theContext)
        : myEntity (theEntity), myResult (theResult), myContext (theContext) {}

    //! Runs the visit; reports "Null Target" once when nothing came of it.
    void operator()();

    using IGESBase_VoidEntityVisitor<false>::VisitEnter;

#define IGESG_DISPATCHER_VISIT(X) bool VisitEnter (IGESSchema_##X&) override;
    IGESG_DRIVER_CLASSES (IGESG_DISPATCHER_VISIT)
#undef IGESG_DISPATCHER_VISIT

private:
    template <typename X>
    bool CallDriver (X& theEntity);

    const boost::intrusive_ptr<Base_HandledObject>& myEntity;
    opencascade::handle<Standard_Transient>&        myResult;
    Base_GDriverContext&                            myContext;
};

} // namespace internal
} // namespace velto

#endif
