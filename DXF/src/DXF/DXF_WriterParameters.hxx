#ifndef _DXF_WriterParameters_HeaderFile
#define _DXF_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The DXF writer's options behind DXF_WriterParameters: only the common ones.
class VELTO_EXPORT DXF_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    DXF_WriterParametersImpl();
};

} // namespace internal

//! Options of the DXF writer. Copies share one set of options.
class VELTO_EXPORT DXF_WriterParameters : public Base_WriterParameters
{
public:
    //! Lengths in millimetres.
    DXF_WriterParameters();
};

} // namespace velto

#endif
