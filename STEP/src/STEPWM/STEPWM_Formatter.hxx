#ifndef _STEPWM_Formatter_HeaderFile
#define _STEPWM_Formatter_HeaderFile

#include <P21WM_Formatter.hxx>
#include <STEP_WriterParameters.hxx>

namespace velto {
namespace internal {

//! Writes a STEP entity model as a STEP file: the core's Part 21 writer with
//! the STEP header builder and the STEP driver applier. One per written file.
class VELTO_EXPORT STEPWM_Formatter : public P21WM_Formatter
{
public:
    //! With default STEP writer parameters.
    STEPWM_Formatter();

    explicit STEPWM_Formatter (const STEP_WriterParameters& theParameters);
};

} // namespace internal
} // namespace velto

#endif
