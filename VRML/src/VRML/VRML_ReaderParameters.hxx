#ifndef _VRML_ReaderParameters_HeaderFile
#define _VRML_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

//! Options of the VRML reader. Copies share one set of options.
class VELTO_EXPORT VRML_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Lengths in metres, as VRML 2.0 gives them (SetLengthUnit changes it).
    VRML_ReaderParameters();

    //! Millimetres per file unit: every length read is multiplied by it.
    double UnitCoef() const;
};

} // namespace velto

#endif
