#ifndef _IFCG_DriverApplier_HeaderFile
#define _IFCG_DriverApplier_HeaderFile

#include <Base_GDriverApplier.hxx>
#include <Base_HandledObject.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! Converts one IFC entity for a generator: hands it to the driver of its
//! own class. Stateless; one serves a whole generator on any thread.
class VELTO_EXPORT IFCG_DriverApplier : public Base_GDriverApplier<boost::intrusive_ptr<Base_HandledObject>>
{
public:
    //! How deep driver calls may nest on one thread (operands, segments,
    //! parent profiles, mapped items); an entity met deeper fails instead of
    //! overflowing the stack of the thread.
    static const int THE_MAX_DEPTH = 200;

    //! The driver calls in progress on the calling thread.
    static int Depth();

    void operator() (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                     opencascade::handle<Standard_Transient>&        theResult,
                     Base_GDriverContext&                            theContext) override;
};

} // namespace internal
} // namespace velto

#endif
