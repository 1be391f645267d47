/*
 * Writes the node's tag as a positive integer, the whole record body unless a derived driver adds
 * more; the version is ignored here.
 */
#include <ParaBase_WMDriver.hxx>

#include <ParaBase_DataFormatter.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ParaBase_WMDriver, Standard_Transient)

void ParaBase_WMDriver::Paste (const opencascade::handle<ParaBase_Entity>& theNode,
                               const ParaBase::DataFormatter& theFormatter, Base_StreamBuffer& theBuffer, int) const
{
    theFormatter.FormatPositiveInt (theNode->Tag(), theBuffer);
}

} // namespace internal
} // namespace velto
