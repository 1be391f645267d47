#ifndef _IFCWM_Formatter_HeaderFile
#define _IFCWM_Formatter_HeaderFile

#include <IFC_WriterParameters.hxx>
#include <P21WM_Formatter.hxx>

namespace velto {
namespace internal {

//! Writes an IFC4 entity model as an IFC file: the core's Part 21 writer
//! with the IFC header builder and the IFC4 driver applier. One per written
//! file or stream.
class VELTO_EXPORT IFCWM_Formatter : public P21WM_Formatter
{
public:
    //! With default IFC writer parameters.
    IFCWM_Formatter();

    //! Formatter and header builder share theParameters' options.
    explicit IFCWM_Formatter (const IFC_WriterParameters& theParameters);
};

} // namespace internal
} // namespace velto

#endif
