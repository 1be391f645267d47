#ifndef _IFC_WriterParameters_HeaderFile
#define _IFC_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The IFC writer's options behind IFC_WriterParameters.
class VELTO_EXPORT IFC_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    //! The common defaults, but polygonal representations are written only
    //! for parts without B-rep.
    IFC_WriterParametersImpl();
};

} // namespace internal

//! Options of the IFC writer. Copies share one set of options.
class VELTO_EXPORT IFC_WriterParameters : public Base_WriterParameters
{
public:
    IFC_WriterParameters();
};

} // namespace velto

#endif
