#ifndef _IFCG_DriverDispatcher_HeaderFile
#define _IFCG_DriverDispatcher_HeaderFile

#include <IFCG_Driver.hxx>
#include <IFCBase_VoidEntityVisitor.hxx>

#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

#define IFCG_DISPATCH_FORWARD(X, D) class IFCSchema_##X;
IFCG_DISPATCH_ROWS (IFCG_DISPATCH_FORWARD)
#undef IFCG_DISPATCH_FORWARD

//! Recognises the own class of one entity and runs the driver of its row.
//! Only the entity's own class is visited: every default answer is false, so
//! neither supertypes nor referenced entities are entered.
class VELTO_EXPORT IFCG_DriverDispatcher : public IFCBase_VoidEntityVisitor<false>
{
public:
    IFCG_DriverDispatcher (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                           opencascade::handle<Standard_Transient>&        theResult,
                           Base_GDriverContext&                            theContext)
        : myEntity (theEntity), myResult (theResult), myContext (theContext) {}

    //! Visits the entity with this dispatcher.
    void operator()();

    using IFCBase_VoidEntityVisitor<false>::VisitEnter;

#define IFCG_DISPATCHER_VISIT(X, D) bool VisitEnter (const IFCSchema_##X&) override;
    IFCG_DISPATCH_ROWS (IFCG_DISPATCHER_VISIT)
#undef IFCG_DISPATCHER_VISIT

private:
    //! Runs the driver of D on theEntity, the bound entity as the visit
    //! hands it (its own class, a D); answers false.
    template <typename D>
    bool CallDriver (const D& theEntity);

    const boost::intrusive_ptr<Base_HandledObject>& myEntity;
    opencascade::handle<Standard_Transient>&        myResult;
    Base_GDriverContext&                            myContext;
};

} // namespace internal
} // namespace velto

#endif
