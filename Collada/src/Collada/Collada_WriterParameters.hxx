#ifndef _Collada_WriterParameters_HeaderFile
#define _Collada_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The Collada writer's options behind Collada_WriterParameters: only the common ones.
class VELTO_EXPORT Collada_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    Collada_WriterParametersImpl();
};

} // namespace internal

//! Options of the Collada writer. Copies share one set of options.
class VELTO_EXPORT Collada_WriterParameters : public Base_WriterParameters
{
public:
    //! Lengths in metres.
    Collada_WriterParameters();
};

} // namespace velto

#endif
