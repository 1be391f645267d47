#ifndef _DXF_ReaderParameters_HeaderFile
#define _DXF_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The DXF reader's options behind DXF_ReaderParameters: only the common ones.
class VELTO_EXPORT DXF_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    DXF_ReaderParametersImpl();
};

} // namespace internal

//! Options of the DXF reader. Copies share one set of options.
class VELTO_EXPORT DXF_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Millimetres (length coefficient 1).
    DXF_ReaderParameters();
};

} // namespace velto

#endif
