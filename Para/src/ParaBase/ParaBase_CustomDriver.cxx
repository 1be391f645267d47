/*
 * Makes the empty nodes and the driver copies for a type known only by the id and name given at
 * construction.
 */
#include <ParaBase_CustomDriver.hxx>

#include <ParaBase_UnrecognizedEntity.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ParaBase_CustomDriver, ParaBase_RMDriver)

ParaBase_CustomDriver::ParaBase_CustomDriver (int theTypeId, const std::string& theTypeName)
    : myTypeId (theTypeId), myTypeName (theTypeName)
{
}

opencascade::handle<ParaBase_Entity> ParaBase_CustomDriver::NewEmpty() const
{
    return new ParaBase_UnrecognizedEntity();
}

boost::intrusive_ptr<ParaBase_RMDriver> ParaBase_CustomDriver::EmptyClone() const
{
    // Both values are passed on, so the copy reports the same type as this driver.
    return new ParaBase_CustomDriver (myTypeId, myTypeName);
}

} // namespace internal
} // namespace velto
