#ifndef _IFCModelWG_PartConverterContext_HeaderFile
#define _IFCModelWG_PartConverterContext_HeaderFile

#include <Base_UTF16String.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_RWInfo;
class IFC_WriterParametersImpl;
class IFC4Schema_IfcRepresentationContext;

//! What the converters of one part's representations share: the file's
//! representation context, the part's name for messages, the writer
//! parameters and the transfer's message record.
struct VELTO_EXPORT IFCModelWG_PartConverterContext
{
    IFCModelWG_PartConverterContext (const boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext>& theContext,
                                     const Base_UTF16String&                                         thePartName,
                                     const std::shared_ptr<IFC_WriterParametersImpl>&                theParameters,
                                     const std::shared_ptr<Base_RWInfo>&                             theRWInfo);
    ~IFCModelWG_PartConverterContext();

    //! Logs theText as a warning of the part ("name: text") and counts it.
    void Warn (const char* theText) const;

    boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext> RepresentationContext;
    Base_UTF16String                                          PartName;
    std::shared_ptr<IFC_WriterParametersImpl>                 Parameters;
    std::shared_ptr<Base_RWInfo>                              RWInfo;
};

} // namespace internal
} // namespace velto

#endif
