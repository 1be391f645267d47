/*
 * Fills the shared record that the converters of one part work with and gives them one way to
 * report a problem, which both logs it and raises the transfer's warning count.
 */
#include <IFCModelWG_PartConverterContext.hxx>

#include <Base_Logger.hxx>
#include <Base_RWInfo.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcRepresentationContext.hxx>
#include <IFC4Schema_IfcRepresentationItem.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFC_WriterParameters.hxx>

namespace velto {
namespace internal {

IFCModelWG_PartConverterContext::IFCModelWG_PartConverterContext (
    const boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext>& theContext,
    const Base_UTF16String&                                         thePartName,
    const std::shared_ptr<IFC_WriterParametersImpl>&                theParameters,
    const std::shared_ptr<Base_RWInfo>&                             theRWInfo)
: RepresentationContext (theContext),
  PartName (thePartName),
  Parameters (theParameters),
  RWInfo (theRWInfo)
{}

IFCModelWG_PartConverterContext::~IFCModelWG_PartConverterContext() = default;

void IFCModelWG_PartConverterContext::Warn (const char* theText) const
{
    // The message record is optional: without one the warning is still logged, just not counted.
    // The count goes up through the pointer although the method is const.
    if (RWInfo) {
        ++RWInfo->myWarningCount;
    }
    VELTO_LOG_WARNING (PartName.ToUTF8().Data() << ": " << theText);
}

} // namespace internal
} // namespace velto
